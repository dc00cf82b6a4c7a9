/*
 * A code combo for a signal type that matches list items by code and passes the selected type's
 * unit to the range ends bound to it. A selection made through ValueToScreen and one made by the
 * user both end in SetUnitsOfSelection. ReadUnit lets a range end read the device's type on its
 * own during its upload. BindRanges connects to the combo box, so it needs the box to exist
 * already.
 */
#include "CSignalTypeCombo.h"

#include <QComboBox>

#include <algorithm>

CSignalTypeCombo::CSignalTypeCombo(std::span<const CodeText> table, const CodeFallback& fallback,
                                   std::span<const int> voltageCodes)
    : CCodeCombo(table, fallback), m_table(table), m_voltageCodes(voltageCodes)
{
}

bool CSignalTypeCombo::ValueToScreen()
{
    if (!comboCtrl)
        return false;
    // Both the value and each item are turned into codes through the table, so a value text in
    // either language finds the same item.
    if (const std::optional<int> code = CodeOfText(m_table, valueText)) {
        for (int index = 0; index < comboCtrl->count(); ++index) {
            if (CodeOfText(m_table, comboCtrl->itemText(index)) == code) {
                comboCtrl->setCurrentIndex(index);
                // The range ends take the new unit before the tree row is refreshed.
                SetUnitsOfSelection();
                UpdateTreeItem();
                return true;
            }
        }
    }
    // A type the list does not offer: the base shows "Unknown", the units stay.
    return CCodeCombo::ValueToScreen();
}

SignalUnit CSignalTypeCombo::UnitOf(int code) const
{
    // Any code not among the voltage codes, including an unknown one, counts as current.
    return std::ranges::find(m_voltageCodes, code) != m_voltageCodes.end() ? SignalUnit::Volt : SignalUnit::Milliamp;
}

bool CSignalTypeCombo::ReadUnit(CCommManager* manager, std::optional<SignalUnit>& unit) const
{
    int code = 0;
    if (!ReadCode(manager, code))
        return false;
    // An unknown code still returns success but gives no unit, so the caller keeps its value
    // rather than taking it in a guessed unit.
    unit = TextOfCode(m_table, code) ? std::optional(UnitOf(code)) : std::nullopt;
    return true;
}

void CSignalTypeCombo::BindRanges(std::initializer_list<CSignalRangeEdit*> ranges)
{
    // Replaces any set bound before.
    m_ranges.assign(ranges);
    for (CSignalRangeEdit* range : m_ranges)
        range->FollowType(this);
    // Only user activation is connected here; a selection made in code goes through ValueToScreen,
    // which sets the units itself.
    QObject::connect(comboCtrl, &QComboBox::activated, comboCtrl, [this] { SetUnitsOfSelection(); });
}

void CSignalTypeCombo::SetUnitsOfSelection()
{
    if (!comboCtrl || comboCtrl->currentIndex() < 0)
        return;
    const SignalUnit unit = UnitOf(CodeOf(comboCtrl->currentText()));
    for (CSignalRangeEdit* range : m_ranges)
        range->SetUnit(unit);
}
