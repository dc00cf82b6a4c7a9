#pragma once

#include "FamilyDeclaration.h"
#include "RegisterPersonality.h"

// A device of the Regular protocol: 7-byte frames 0xAA, command, address (2 bytes),
// data (2 bytes), 0x55 in both directions, no checksum. Plain register commands: 1 writes
// the 16-bit register at the address, 2 reads it; without a device family any other command
// is acknowledged by echoing the request.
class RegularPersonality : public RegisterPersonality {
public:
    static constexpr int kFrameLength = 7;
    static constexpr RegisterCommand kRegisterCommands[] = {{1, 1, Access::Write}, {2, 1, Access::Read}};
    static constexpr RegisterProtocol kRegisterProtocol{kRegisterCommands, 16};

    QString Name() const override { return QStringLiteral("regular"); }
    QByteArray TakeRequest(QByteArray& received) const override;

    static QByteArray Frame(const DeviceFields& fields);

protected:
    DeviceFields Decode(const QByteArray& request) const override;
    QByteArray Encode(const DeviceFields& reply) const override { return Frame(reply); }
    QByteArray AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const override;
};
