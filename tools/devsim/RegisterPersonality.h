#pragma once

#include "DeviceFields.h"
#include "DevicePersonality.h"

#include <functional>

// The common shape of the three register protocols (Regular, Cedar, Modbus): fixed-length
// requests found by a start byte and a validity check, decoded into DeviceFields, shown to
// the device family first and otherwise answered by the protocol's generic register
// access. All three carry the command at offset 1, which is where a wrong echo goes.
class RegisterPersonality : public DevicePersonality {
public:
    QByteArray Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family) override;
    // Every register protocol can echo a wrong command; checksums are added by those that have them.
    bool CanDamage(FrameDamage damage) const override { return damage == FrameDamage::CommandEcho; }
    void Damage(FrameDamage damage, QByteArray& reply) const override;

protected:
    virtual DeviceFields Decode(const QByteArray& request) const = 0;
    virtual QByteArray Encode(const DeviceFields& reply) const = 0;
    virtual QByteArray AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const = 0;

    // Recomputes a reply's checksums after a change (nothing to do for Regular frames).
    virtual void Reseal(QByteArray& reply) const { (void)reply; }

    // Cuts the first frame of `length` bytes that begins with a byte accepted by canStart
    // and passes isValid, dropping every byte before it.
    static QByteArray TakeFrame(QByteArray& received, int length, const std::function<bool(uint8_t)>& canStart,
                                const std::function<bool(const QByteArray&)>& isValid);

    static uint8_t Byte(const QByteArray& bytes, int index) { return static_cast<uint8_t>(bytes[index]); }
};
