#pragma once

#include <QByteArray>
#include <QString>

class DeviceFamily;
class RegisterMemory;

// The ways a reply frame can be spoiled on purpose; a protocol offers those its frames
// have a place for (a Regular frame has no checksum, only Cedar frames a complement).
enum class FrameDamage { Checksum, Complement, CommandEcho };

// The device side of one wire protocol: how requests are cut out of the received bytes
// and how each is answered. The engine (DeviceEngine) adds memory, faults and logging.
class DevicePersonality {
public:
    virtual ~DevicePersonality() = default;

    virtual QString Name() const = 0;
    // Width of the register memory cells this protocol addresses (8 or 16).
    virtual int CellBits() const { return 16; }

    // Removes the next complete request from the front of received and returns it,
    // dropping bytes that cannot begin one. Returns an empty array when more bytes are
    // needed; a partial request then stays in received.
    virtual QByteArray TakeRequest(QByteArray& received) const = 0;

    // The reply to one request; empty when the device does not answer it.
    virtual QByteArray Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family) = 0;

    virtual bool CanDamage(FrameDamage damage) const
    {
        (void)damage;
        return false;
    }
    // Spoils a reply this personality built; only called when CanDamage(damage).
    virtual void Damage(FrameDamage damage, QByteArray& reply) const
    {
        (void)damage;
        (void)reply;
    }
};
