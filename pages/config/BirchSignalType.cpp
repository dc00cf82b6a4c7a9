#include "BirchSignalType.h"

#include "CCommManager.h"
#include "RegularCommands.h"

namespace {

constexpr int kSignalTypes = 0x018A;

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
    if (!ReadWord(manager, word))
        return false;
    code = (word >> m_bit) & 1 ? kVoltage : kCurrent;
    return true;
}

bool BirchSignalType::WriteCode(CCommManager* manager, int code) const
{
    quint16 word = 0;
    if (!ReadWord(manager, word))
        return false;
    const auto bit = static_cast<quint16>(1u << m_bit);
    word = code == kVoltage ? word | bit : word & ~bit;
    return manager->WriteRegularBytes(kSignalTypes, RegularCommand::kWrite, static_cast<quint8>(word >> 8),
                                      static_cast<quint8>(word));
}

bool BirchSignalType::ReadWord(CCommManager* manager, quint16& word)
{
    quint8 high = 0;
    quint8 low = 0;
    if (!manager->ReadRegularBytes(kSignalTypes, RegularCommand::kRead, &high, &low))
        return false;
    word = static_cast<quint16>(high << 8 | low);
    return true;
}
