#pragma once

#include "FamilyDeclaration.h"
#include "RegisterPersonality.h"

// A Modbus RTU slave of the Vesk product line. Requests are 8 bytes: slave, function,
// register or start (2 bytes), value or count (2 bytes), CRC-16 low-order byte first.
// Function 6 writes one register and echoes the request; functions 3 and 4 read from the
// same register memory and answer slave, function, N, N registers, CRC, where N is the
// number of registers (this product line's form, not the standard byte count). Other
// functions, or a count outside 1 to 125, get an exception reply. Requests for another
// slave are ignored; a request for slave 0 (broadcast) is carried out without a reply.
class ModbusPersonality : public RegisterPersonality {
public:
    static constexpr int kRequestLength = 8;
    // Plain register commands: 3 reads holding registers and 4 input registers, as many
    // as the request counts; 6 writes one holding register. A read is answered in the
    // protocol's own frame, not in the data field.
    static constexpr RegisterCommand kRegisterCommands[] = {
        {3, 0, Access::Read}, {4, 0, Access::ReadInput}, {6, 1, Access::Write}};
    static constexpr RegisterProtocol kRegisterProtocol{kRegisterCommands, 0};

    explicit ModbusPersonality(uint8_t slave = 10) : m_slave(slave) {}

    QString Name() const override { return QStringLiteral("modbus"); }
    QByteArray TakeRequest(QByteArray& received) const override;
    QByteArray Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family) override;
    bool CanDamage(FrameDamage damage) const override { return damage != FrameDamage::Complement; }
    void Damage(FrameDamage damage, QByteArray& reply) const override;

    uint8_t Slave() const { return m_slave; }
    void SetSlave(uint8_t slave) { m_slave = slave; }

    // Appends the CRC-16 of bytes (low-order byte first).
    static QByteArray WithCrc(QByteArray bytes);

protected:
    DeviceFields Decode(const QByteArray& request) const override;
    QByteArray Encode(const DeviceFields& reply) const override;
    QByteArray AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const override;
    void Reseal(QByteArray& frame) const override;

private:
    QByteArray Exception(uint8_t function, uint8_t code) const;

    uint8_t m_slave;
};
