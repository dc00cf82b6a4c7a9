#pragma once

#include "CCodeCombo.h"
#include "CSignalRangeEdit.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// The signal type (current or voltage) of an input or output, kept by the device as a
// code and chosen in a drop-down list of the types the model offers. The list is matched
// by code, not by text: a value in either language ("Voltage" after an English upload)
// selects its item ("电压"), and a type the list does not offer shows "Unknown", which
// the check refuses rather than writing some other type.
//
// The range ends of the signal are in the unit of the type the list shows, however it got
// there (chosen by the user, shown after an upload, from a parameter file or a station's
// value), and a range end being uploaded first reads the type the device reports: the unit
// decides the word, scaling and bounds of a range end, so a value is never taken or sent
// in the other unit.
class CSignalTypeCombo : public CCodeCombo {
public:
    // `voltageCodes`: the codes of the voltage types; every other code is a current.
    CSignalTypeCombo(std::span<const CodeText> table, const CodeFallback& fallback, std::span<const int> voltageCodes);

    // Selects the value's item and puts the range ends into its unit.
    bool ValueToScreen() override;

    SignalUnit UnitOf(int code) const;
    // The unit of the type the device reports; none for a code the table does not know.
    bool ReadUnit(CCommManager* manager, std::optional<SignalUnit>& unit) const;
    // From now on these range ends follow this type. The combo box must exist.
    void BindRanges(std::initializer_list<CSignalRangeEdit*> ranges);

private:
    // Puts the range ends into the unit of the selected type; nothing without a selection.
    void SetUnitsOfSelection();

    std::span<const CodeText> m_table;
    std::span<const int> m_voltageCodes;
    std::vector<CSignalRangeEdit*> m_ranges;
};
