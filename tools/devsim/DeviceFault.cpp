/*
 * Holds the fault table (name, parameter meaning, default, largest value, frame damage) and looks
 * faults up in it by value or by name with linear scans. The table's row order is the order
 * AllFaults and FaultNames give.
 */
#include "DeviceFault.h"

#include <QStringList>

namespace {

// There is one row for each Fault value, in enum order.
const FaultInfo kFaults[] = {
    {Fault::None, u"none", u"", 0, 0, std::nullopt},
    {Fault::NoReply, u"no-reply", u"", 0, 0, std::nullopt},
    {Fault::LateReply, u"late", u"ms", 500, 60000, std::nullopt},
    {Fault::BadChecksum, u"bad-crc", u"", 0, 0, FrameDamage::Checksum},
    {Fault::BadComplement, u"bad-complement", u"", 0, 0, FrameDamage::Complement},
    {Fault::WrongEcho, u"wrong-echo", u"", 0, 0, FrameDamage::CommandEcho},
    {Fault::LeadingNoise, u"noise", u"bytes", 3, 256, std::nullopt},
    {Fault::ByteGaps, u"gaps", u"ms", 40, 10000, std::nullopt},
    {Fault::HangUp, u"hang-up", u"", 0, 0, std::nullopt},
    // Under the 30 ms of silence that end a reply, so the program never sees one end.
    {Fault::Chatter, u"chatter", u"ms", 10, 29, std::nullopt},
    {Fault::DropWrite, u"drop-write", u"address", 0, 0xFFFF, std::nullopt},
    {Fault::RefuseWrite, u"refuse-write", u"address", 0, 0xFFFF, std::nullopt},
};

} // namespace

std::span<const FaultInfo> AllFaults()
{
    return kFaults;
}

const FaultInfo& InfoOf(Fault fault)
{
    for (const FaultInfo& info : kFaults) {
        if (info.fault == fault)
            return info;
    }
    // A value with no row gets the row for none.
    return kFaults[0];
}

const FaultInfo* FindFault(QStringView name)
{
    for (const FaultInfo& info : kFaults) {
        // The name must match exactly, including case; an unknown name gives null.
        if (name == QStringView(info.name))
            return &info;
    }
    return nullptr;
}

QString FaultNames()
{
    QStringList names;
    for (const FaultInfo& info : kFaults)
        names << QString::fromUtf16(info.name);
    return names.join(QStringLiteral(", "));
}
