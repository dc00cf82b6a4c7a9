#include "CAlderTypeCombo.h"

#include "CCommManager.h"
#include "RegularCommands.h"

#include <QComboBox>

namespace {
constexpr int kVoltageCodes[] = {CAlderTypeCombo::kVoltage, CAlderTypeCombo::kBipolarVoltage};
} // namespace

CAlderTypeCombo::CAlderTypeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback)
    : CSignalTypeCombo(table, fallback, kVoltageCodes), m_address(address)
{
}

bool CAlderTypeCombo::ValueToScreen()
{
    if (!CSignalTypeCombo::ValueToScreen())
        return false;
    SetUnitsOfSelection();
    return true;
}

bool CAlderTypeCombo::ScreenToValue()
{
    if (!CSignalTypeCombo::ScreenToValue())
        return false;
    if (comboCtrl->currentIndex() < 0)
        valueText = UnknownText();
    return true;
}

bool CAlderTypeCombo::ReadTypeCode(CCommManager* manager, int address, int& code)
{
    quint8 high = 0;
    if (!manager->ReadRegularBytes(address, RegularCommand::kRead, &high, nullptr))
        return false;
    code = high;
    return true;
}

bool CAlderTypeCombo::ReadCode(CCommManager* manager, int& code) const
{
    return ReadTypeCode(manager, m_address, code);
}

bool CAlderTypeCombo::WriteCode(CCommManager* manager, int code) const
{
    return manager->WriteRegularBytes(m_address, RegularCommand::kWrite, static_cast<quint8>(code), 0);
}
