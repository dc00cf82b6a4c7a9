/*
 * Cuts Regular requests from the line by their header and trailer, then decodes and answers them.
 * Plain commands read or write one 16-bit cell, and any other command gets the request back
 * unchanged.
 */
#include "RegularPersonality.h"

#include "RegisterMemory.h"

namespace {

constexpr uint8_t kHeader = 0xAA;
constexpr uint8_t kTrailer = 0x55;

} // namespace

QByteArray RegularPersonality::TakeRequest(QByteArray& received) const
{
    return TakeFrame(
        received, kFrameLength, [](uint8_t first) { return first == kHeader; },
        [](const QByteArray& frame) { return Byte(frame, kFrameLength - 1) == kTrailer; });
}

QByteArray RegularPersonality::Frame(const DeviceFields& fields)
{
    QByteArray frame(kFrameLength, '\0');
    frame[0] = static_cast<char>(kHeader);
    frame[1] = static_cast<char>(fields.command);
    frame[2] = static_cast<char>(fields.address >> 8);
    frame[3] = static_cast<char>(fields.address);
    frame[4] = static_cast<char>(fields.data >> 8);
    // Data goes out as its low 16 bits, high byte first: 0x1234 gives the bytes 0x12 and 0x34.
    frame[5] = static_cast<char>(fields.data);
    frame[6] = static_cast<char>(kTrailer);
    return frame;
}

DeviceFields RegularPersonality::Decode(const QByteArray& request) const
{
    return {Byte(request, 1), static_cast<uint16_t>(Byte(request, 2) << 8 | Byte(request, 3)),
            static_cast<uint32_t>(Byte(request, 4) << 8 | Byte(request, 5))};
}

QByteArray RegularPersonality::AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const
{
    DeviceFields reply = request;
    const RegisterCommand* plain = FindRegisterCommand(kRegisterCommands, request.command);
    // A read replaces only the data field; the command and address come back as they were sent.
    if (plain && plain->access == Access::Write)
        memory.SetCell(request.address, request.data);
    else if (plain)
        reply.data = memory.Cell(request.address);
    return Frame(reply);
}
