#include "BirchSignalType.h"

#include "BirchSignalTypes.h"

namespace {

enum SignalCode { kCurrent, kVoltage };

const CodeText kSignalTexts[] = {
    {kCurrent, "Current", "电流"},
    {kVoltage, "Voltage", "电压"},
};
const int kVoltageCodes[] = {kVoltage};

} // namespace

// A text of neither type (only a station's or a file's, never the list's) is written as a
// voltage, as the device has always been given it; the check refuses "Unknown" before that.
BirchSignalType::BirchSignalType(int bit)
    : CSignalTypeCombo(kSignalTexts, {.code = kVoltage}, kVoltageCodes), m_bit(bit)
{
}

QStringList BirchSignalType::Items()
{
    return {*TextOfCode(kSignalTexts, kCurrent), *TextOfCode(kSignalTexts, kVoltage)};
}

bool BirchSignalType::ReadCode(CCommManager* manager, int& code) const
{
    quint16 word = 0;
    if (!BirchSignalTypes::Read(manager, word))
        return false;
    code = BirchSignalTypes::IsVoltage(word, m_bit) ? kVoltage : kCurrent;
    return true;
}

bool BirchSignalType::WriteCode(CCommManager* manager, int code) const
{
    quint16 word = 0;
    return BirchSignalTypes::Read(manager, word)
           && BirchSignalTypes::Write(manager, BirchSignalTypes::WithType(word, m_bit, code == kVoltage));
}
