/*
 * Maps each serial protocol name to the functions a transaction uses: building a frame from the
 * CCommManager's request fields, parsing a reply into its reply fields, bounding the reply and
 * detecting its end, and decoding frames for the line traffic. The wrappers only adapt the frame
 * modules' functions to the manager. FindProtocol looks up a row by name, while LongestReply and
 * DeviceProtocolNames read the table.
 */
#include "ProtocolTable.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "Language.h"

#include <algorithm>
#include <array>

namespace {

bool BuildRegular(CCommManager& manager, QByteArray& frame)
{
    frame = BuildRegularFrame(manager.regRequest);
    return true;
}

bool ParseRegular(CCommManager& manager, const QByteArray& reply)
{
    return ParseRegularFrame(reply, manager.regRequest, manager.regReply);
}

bool BuildCedar(CCommManager& manager, QByteArray& frame)
{
    // The Cedar framing comes from the current model's configuration and g_strRelease, and it is
    // read anew for every frame built.
    const SCedarBlock& cedar = ConfigData().currentModel.SCedar;
    frame = BuildCedarFrame(manager.cedarRequest,
                            CedarRequestFraming(g_strRelease, cedar.PasswordAA, cedar.Password55));
    return true;
}

bool ParseCedar(CCommManager& manager, const QByteArray& reply)
{
    return ParseCedarFrame(reply, manager.cedarRequest, manager.cedarReply);
}

bool BuildModbus(CCommManager& manager, QByteArray& frame)
{
    frame = BuildModbusFrame(manager.modbusRequest);
    return true;
}

bool ParseModbus(CCommManager& manager, const QByteArray& reply)
{
    return ParseModbusFrame(reply, manager.modbusRequest, manager.modbusReply);
}

bool BuildMeter(CCommManager& manager, QByteArray& frame)
{
    frame = BuildMeterFrame(manager.meterCommand);
    return true;
}

bool ParseMeter(CCommManager& manager, const QByteArray& reply)
{
    return ParseMeterReply(reply, manager.meterReply);
}

int LongestModbusReplyTo(const CCommManager& manager)
{
    return LongestModbusReply(manager.modbusRequest);
}

bool RegularComplete(const CCommManager& manager, const QByteArray& received)
{
    return IsCompleteRegularReply(received, manager.regRequest);
}

bool CedarComplete(const CCommManager& manager, const QByteArray& received)
{
    return IsCompleteCedarReply(received, manager.cedarRequest);
}

bool ModbusComplete(const CCommManager& manager, const QByteArray& received)
{
    return IsCompleteModbusReply(received, manager.modbusRequest);
}

bool MeterComplete(const CCommManager&, const QByteArray& received)
{
    return IsCompleteMeterReply(received);
}

// Both multimeters answer ":fetch?" with the same reading format.
constexpr std::array<ProtocolEntry, 6> kProtocols = {{
    {"COMforRegular", BuildRegular, ParseRegular, kRegularFrameSize, nullptr, RegularComplete, DecodeRegularFrame},
    {"COMforCedar", BuildCedar, ParseCedar, kCedarFrameSize, nullptr, CedarComplete, DecodeCedarFrame},
    {"COMforModbusVesk", BuildModbus, ParseModbus, kModbusLongestFrame, LongestModbusReplyTo, ModbusComplete, DecodeModbusFrame},
    {"COMforHART", nullptr, nullptr, 0, nullptr, nullptr, nullptr},
    {"COMforKeithley2000", BuildMeter, ParseMeter, kLongestMeterReply, nullptr, MeterComplete, DecodeMeterFrame},
    {"COMforFluck8845", BuildMeter, ParseMeter, kLongestMeterReply, nullptr, MeterComplete, DecodeMeterFrame},
}};

} // namespace

// The match on the row name is linear, exact and case-sensitive; an unknown or empty name gives
// nullptr. The HART row is found, but it has no builder, parser or decoder and its longest reply
// is 0.
const ProtocolEntry* FindProtocol(const QString& name)
{
    for (const ProtocolEntry& entry : kProtocols) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

int LongestReply(const ProtocolEntry& entry, const CCommManager& manager)
{
    // For a Modbus read with countLow 3 this is min(11, 256) = 11. Rows without longestReplyTo use
    // their fixed bound.
    return entry.longestReplyTo ? std::min(entry.longestReplyTo(manager), entry.longestReply) : entry.longestReply;
}

QStringList DeviceProtocolNames()
{
    QStringList names;
    for (const ProtocolEntry& entry : kProtocols) {
        // Both multimeter rows share ParseMeter, so comparing the parser drops both of them. The
        // HART row, which has no parser, stays in.
        if (entry.parse != ParseMeter)
            names.append(QString::fromLatin1(entry.name));
    }
    return names;
}
