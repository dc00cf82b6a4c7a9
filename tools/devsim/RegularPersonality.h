#pragma once

#include "RegisterPersonality.h"

// A device of the Regular protocol: 7-byte frames 0xAA, command, address (2 bytes),
// data (2 bytes), 0x55 in both directions, no checksum. Generic commands: 1 writes the
// 16-bit register at the address, 2 reads it; any other command is acknowledged by
// echoing the request unless the device family answers it.
class RegularPersonality : public RegisterPersonality {
public:
    static constexpr int kFrameLength = 7;

    QString Name() const override { return QStringLiteral("regular"); }
    QByteArray TakeRequest(QByteArray& received) const override;

    static QByteArray Frame(const DeviceFields& fields);

protected:
    DeviceFields Decode(const QByteArray& request) const override;
    QByteArray Encode(const DeviceFields& reply) const override { return Frame(reply); }
    QByteArray AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const override;
};
