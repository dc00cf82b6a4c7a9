#pragma once

#include "CCodeCombo.h"
#include "CSignalRangeEdit.h"

#include <initializer_list>
#include <span>
#include <vector>

// The signal type (current or voltage) of an input or output, kept by the device as a
// code and chosen in a drop-down list of the types the model offers. The list is matched
// by code, not by text: a value in either language ("Voltage" after an English upload)
// selects its item ("电压"), and a type the list does not offer shows "Unknown", which
// the check refuses rather than writing some other type. Choosing a type by hand sets
// the unit labels of the range ends that belong to it.
class CSignalTypeCombo : public CCodeCombo {
public:
    // `voltageCodes`: the codes of the voltage types; every other code is a current.
    CSignalTypeCombo(std::span<const CodeText> table, const CodeFallback& fallback, std::span<const int> voltageCodes);

    bool ValueToScreen() override;

    SignalUnit UnitOf(int code) const;
    // From now on a type chosen by the user (not one shown by ValueToScreen) puts these
    // range ends into its unit. The combo box must exist.
    void SetUnitsOnChoice(std::initializer_list<CSignalRangeEdit*> ranges);

protected:
    // Puts the range ends into the unit of the selected type; nothing without a selection.
    void SetUnitsOfSelection();

private:
    std::span<const CodeText> m_table;
    std::span<const int> m_voltageCodes;
    std::vector<CSignalRangeEdit*> m_ranges;
};
