/*
 * Holds a 32-bit device number as decimal text. The Place given at construction decides whether
 * ReadNumber and WriteNumber use one Cedar 32-bit register or two Regular words.
 */
#include "CDeviceNumberEdit.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CrtNumber.h"
#include "RegularCommands.h"

#include <algorithm>

namespace {

// The largest unsigned 32-bit value; it bounds both the check and the clamp in Number().
constexpr double kLargestDeviceNumber = 4294967295.0;
constexpr int kHighWordOffset = 2;

bool ReadNumber(CCommManager& manager, const CDeviceNumberEdit::Place& place, quint32& number)
{
    if (place.protocol == CDeviceNumberEdit::Place::Protocol::Cedar)
        return manager.ReadCedarDword(place.address, CedarCommand::kReadDword, number);
    int low = 0;
    int high = 0;
    // A failed low-word read skips the high word and returns false.
    if (!manager.ReadRegularParam(place.address, RegularCommand::kRead, low)
        || !manager.ReadRegularParam(place.address + kHighWordOffset, RegularCommand::kRead, high))
        return false;
    // The high word goes above the low one: high 1 and low 2 give 65538.
    number = static_cast<quint32>(high) << 16 | static_cast<quint32>(low);
    return true;
}

bool WriteNumber(CCommManager& manager, const CDeviceNumberEdit::Place& place, quint32 number)
{
    if (place.protocol == CDeviceNumberEdit::Place::Protocol::Cedar)
        return manager.WriteCedarDword(place.address, CedarCommand::kWriteDword, number);
    // The low word is written first. If that write fails the high word is not sent; if the high
    // write fails, the low word has already changed.
    return manager.WriteRegularParam(place.address, RegularCommand::kWrite, static_cast<int>(number & 0xFFFF))
           && manager.WriteRegularParam(place.address + kHighWordOffset, RegularCommand::kWrite,
                                        static_cast<int>(number >> 16));
}

} // namespace

CDeviceNumberEdit::CDeviceNumberEdit(Place place) : m_place(place) {}

bool CDeviceNumberEdit::Upload(CCommManager* manager)
{
    quint32 number = 0;
    if (!ReadNumber(*manager, m_place, number))
        return false;
    valueText = TextOf(number);
    return true;
}

bool CDeviceNumberEdit::Download(CCommManager* manager)
{
    return WriteNumber(*manager, m_place, Number());
}

bool CDeviceNumberEdit::CheckValue()
{
    // CheckRange takes the maximum first, then the minimum, each with its text.
    return CObjEditProcess::CheckValue()
           && CheckRange(kLargestDeviceNumber, 0.0, QStringLiteral("4294967295"), QStringLiteral("0"));
}

QString CDeviceNumberEdit::TextOf(quint32 number)
{
    return QString::number(number);
}

quint32 CDeviceNumberEdit::Number() const
{
    // The value is clamped before the cast, because converting a negative or too large double to
    // quint32 is undefined. For example, "-5" gives 0 and "1.9" gives 1.
    return static_cast<quint32>(std::clamp(CrtToDouble(valueText), 0.0, kLargestDeviceNumber));
}
