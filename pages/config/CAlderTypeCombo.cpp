/*
 * Holds a signal-type code in the high byte of one regular register, and counts kVoltage and
 * kBipolarVoltage as voltage codes. A read takes the high byte as the code. A write sends the code
 * as the high byte with the low byte set to zero. CheckValue first refuses an empty selection,
 * then defers to the base check.
 */
#include "CAlderTypeCombo.h"

#include "CCommManager.h"
#include "Language.h"
#include "RegularCommands.h"

namespace {
constexpr int kVoltageCodes[] = {CAlderTypeCombo::kVoltage, CAlderTypeCombo::kBipolarVoltage};
} // namespace

CAlderTypeCombo::CAlderTypeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback)
    : CSignalTypeCombo(table, fallback, kVoltageCodes), m_address(address)
{
}

bool CAlderTypeCombo::CheckValue()
{
    // Nothing selected and nothing shown: the combo box reads empty.
    if (valueText.isEmpty())
        return RefuseValue(IsEnglish() ? nameEnglish + QStringLiteral(": choose a type first")
                                       : nameChinese + QStringLiteral("：请先选择类型"),
                           checkCaption);
    // A non-empty text is passed to the base class's check.
    return CSignalTypeCombo::CheckValue();
}

bool CAlderTypeCombo::ReadCode(CCommManager* manager, int& code) const
{
    quint8 high = 0;
    // Only the high byte is requested; the low byte's destination is nullptr.
    if (!manager->ReadRegularBytes(m_address, RegularCommand::kRead, &high, nullptr))
        return false;
    code = high;
    return true;
}

bool CAlderTypeCombo::WriteCode(CCommManager* manager, int code) const
{
    // The code is narrowed to a byte, and the low byte is always written as 0.
    return manager->WriteRegularBytes(m_address, RegularCommand::kWrite, static_cast<quint8>(code), 0);
}
