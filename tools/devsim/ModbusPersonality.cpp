/*
 * Frames, checks and answers Modbus RTU requests for one slave address on top of the register
 * personality. TakeRequest cuts 8-byte frames whose CRC matches, and Answer filters them by slave
 * before passing them to the base class. Decode, Encode, AnswerGeneric and Reseal override that
 * class's hooks. Every frame built here ends in a CRC from WithCrc.
 */
#include "ModbusPersonality.h"

#include "Crc16.h"
#include "RegisterMemory.h"

namespace {

constexpr uint8_t kBroadcast = 0;
constexpr uint32_t kMaxReadCount = 125;

constexpr uint8_t kIllegalFunction = 1;
constexpr uint8_t kIllegalAddress = 2;
constexpr uint8_t kIllegalValue = 3;

bool HasValidCrc(const QByteArray& frame)
{
    // As in WithCrc, Crc16 takes an inclusive end index, so bytes 0 to size - 3 are checked
    // against the last two bytes, low byte first.
    const int last = static_cast<int>(frame.size()) - 1;
    return Crc16(frame, 0, last - 2) == (static_cast<uint8_t>(frame[last - 1]) | static_cast<uint8_t>(frame[last]) << 8);
}

} // namespace

QByteArray ModbusPersonality::WithCrc(QByteArray bytes)
{
    const uint16_t crc = Crc16(bytes, 0, static_cast<int>(bytes.size()) - 1);
    bytes.append(static_cast<char>(crc & 0xFF));
    bytes.append(static_cast<char>(crc >> 8));
    return bytes;
}

QByteArray ModbusPersonality::TakeRequest(QByteArray& received) const
{
    // RTU frames have no start byte: any byte may begin one, the CRC decides.
    return TakeFrame(received, kRequestLength, [](uint8_t) { return true; }, HasValidCrc);
}

QByteArray ModbusPersonality::Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family)
{
    const uint8_t slave = Byte(request, 0);
    // Frames for other slaves are dropped before any register is touched; broadcasts still go
    // through, so their writes take effect.
    if (slave != m_slave && slave != kBroadcast)
        return {};
    const QByteArray reply = RegisterPersonality::Answer(request, memory, family);
    // A broadcast's reply is built and then discarded.
    return slave == kBroadcast ? QByteArray() : reply;
}

void ModbusPersonality::Damage(FrameDamage damage, QByteArray& reply) const
{
    // Inverting the CRC's high byte, which is appended last, breaks the checksum while keeping the
    // frame length.
    if (damage == FrameDamage::Checksum)
        reply[reply.size() - 1] = static_cast<char>(~reply[reply.size() - 1]);
    else
        RegisterPersonality::Damage(damage, reply);
}

DeviceFields ModbusPersonality::Decode(const QByteArray& request) const
{
    // Register and value are big-endian, unlike the CRC.
    return {Byte(request, 1), static_cast<uint16_t>(Byte(request, 2) << 8 | Byte(request, 3)),
            static_cast<uint32_t>(Byte(request, 4) << 8 | Byte(request, 5))};
}

QByteArray ModbusPersonality::Encode(const DeviceFields& reply) const
{
    QByteArray frame;
    frame.append(static_cast<char>(m_slave));
    frame.append(static_cast<char>(reply.command));
    frame.append(static_cast<char>(reply.address >> 8));
    frame.append(static_cast<char>(reply.address));
    frame.append(static_cast<char>(reply.data >> 8));
    frame.append(static_cast<char>(reply.data));
    return WithCrc(frame);
}

QByteArray ModbusPersonality::AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const
{
    const RegisterCommand* plain = FindRegisterCommand(kRegisterCommands, request.command);
    if (!plain)
        return Exception(request.command, kIllegalFunction);
    if (plain->access == Access::Write) {
        // SetCell masks the value to the cell width, but the echo carries the value as it was
        // sent.
        memory.SetCell(request.address, request.data);
        return Encode(request);
    }
    const uint32_t count = request.data;
    // A count of 0 or over 125 gets exception 3; start 0xFFF0 with count 20 reaches 65540, past
    // the last register, and gets exception 2.
    if (count < 1 || count > kMaxReadCount)
        return Exception(request.command, kIllegalValue);
    if (request.address + count > 0x10000)
        return Exception(request.command, kIllegalAddress);
    QByteArray frame;
    frame.append(static_cast<char>(m_slave));
    frame.append(static_cast<char>(request.command));
    // The third byte is the register count, not the byte count; 125 still fits in one byte.
    frame.append(static_cast<char>(count));
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t word = memory.Cell(static_cast<uint16_t>(request.address + i));
        frame.append(static_cast<char>(word >> 8));
        frame.append(static_cast<char>(word));
    }
    return WithCrc(frame);
}

QByteArray ModbusPersonality::Exception(uint8_t function, uint8_t code) const
{
    QByteArray frame;
    frame.append(static_cast<char>(m_slave));
    frame.append(static_cast<char>(function | 0x80));
    frame.append(static_cast<char>(code));
    return WithCrc(frame);
}

void ModbusPersonality::Reseal(QByteArray& frame) const
{
    // Replaces the last two bytes with a fresh CRC, so a frame changed after encoding checks
    // again.
    frame = WithCrc(frame.left(frame.size() - 2));
}
