/*
 * Builds Cedar requests and finds Cedar replies in received bytes; both use the same 20-byte
 * layout. BuildCedarFrame fills in command, address and data, then derives the CRC and the
 * complements from them, so the three parts always agree. ParseCedarFrame scans the bytes a link
 * has gathered for a reply that passes the complement and CRC checks and answers the request.
 * IsCompleteCedarReply runs the same parse, so a link can stop reading exactly when the parse
 * would succeed.
 */
#include "CedarFrame.h"

#include "Crc16.h"

#include <algorithm>

namespace {
constexpr uint8_t kReplyHeader = 0xAA;
constexpr uint8_t kReplyTrailer = 0x55;
constexpr int kProtectedFirst = 1;  // command
constexpr int kProtectedLast = 9;   // second CRC byte
// Byte i (1..9) is paired with byte i + 9 (10..18); every complement loop here uses this pairing.
constexpr int kComplementOffset = 9; // byte 10 complements byte 1
constexpr std::array<uint8_t, 3> kWriteCommands = {11, 21, 31};

uint8_t At(const QByteArray& bytes, qsizetype i)
{
    return static_cast<uint8_t>(bytes[i]);
}

bool ComplementsMatch(const QByteArray& bytes, qsizetype start)
{
    for (int i = kProtectedFirst; i <= kProtectedLast; ++i) {
        // Example: byte 1 = 0x0C (command 12) needs byte 10 = 0xF3.
        if (At(bytes, start + i) != static_cast<uint8_t>(~At(bytes, start + i + kComplementOffset)))
            return false;
    }
    return true;
}

bool CrcMatches(const QByteArray& bytes, qsizetype start)
{
    // Covers only command, address and data (bytes 1..7), not the header, so password bytes in a
    // request do not change the CRC.
    const uint16_t crc = Crc16(bytes, static_cast<int>(start + 1), static_cast<int>(start + 7));
    return At(bytes, start + 8) == (crc & 0xFF) && At(bytes, start + 9) == (crc >> 8);
}

CedarReply ReadReply(const QByteArray& bytes, qsizetype start)
{
    CedarReply reply;
    reply.command = At(bytes, start + 1);
    reply.addrHigh = At(bytes, start + 2);
    reply.addrLow = At(bytes, start + 3);
    for (int i = 0; i < 4; ++i)
        reply.data[i] = At(bytes, start + 4 + i);
    reply.crc = {At(bytes, start + 8), At(bytes, start + 9)};
    return reply;
}

bool EchoesWrite(const CedarReply& reply, const CedarRequest& request)
{
    return reply.command == request.command && reply.addrHigh == request.addrHigh &&
           reply.addrLow == request.addrLow && reply.data == request.data;
}

bool IsWrite(uint8_t command)
{
    return std::find(kWriteCommands.begin(), kWriteCommands.end(), command) != kWriteCommands.end();
}
} // namespace

CedarFraming CedarRequestFraming(const QString& release, uint8_t passwordAA, uint8_t password55)
{
    // Any other release text, an empty one included, gives the default 0xAA/0x55 framing.
    if (release == QLatin1String("User") || release == QLatin1String("Test"))
        return {passwordAA, password55};
    return {};
}

QByteArray BuildCedarFrame(const CedarRequest& request, CedarFraming framing)
{
    QByteArray frame(kCedarFrameSize, '\0');
    frame[0] = static_cast<char>(framing.header);
    frame[1] = static_cast<char>(request.command);
    frame[2] = static_cast<char>(request.addrHigh);
    frame[3] = static_cast<char>(request.addrLow);
    for (int i = 0; i < 4; ++i)
        frame[4 + i] = static_cast<char>(request.data[i]);
    const uint16_t crc = Crc16(frame, 1, 7);
    frame[8] = static_cast<char>(crc & 0xFF);
    frame[9] = static_cast<char>(crc >> 8);
    // Runs after bytes 8 and 9 are set, so the CRC bytes also get their complements, in bytes 17
    // and 18.
    for (int i = kProtectedFirst; i <= kProtectedLast; ++i)
        frame[i + kComplementOffset] = static_cast<char>(~At(frame, i));
    frame[19] = static_cast<char>(framing.trailer);
    return frame;
}

bool ParseCedarFrame(const QByteArray& bytes, const CedarRequest& request, CedarReply& reply)
{
    // Tries every start where 20 bytes fit: 25 received bytes give starts 0 to 5, and fewer than
    // 20 bytes fail at once.
    for (qsizetype start = 0; start + kCedarFrameSize <= bytes.size(); ++start) {
        if (At(bytes, start) != kReplyHeader || At(bytes, start + kCedarFrameSize - 1) != kReplyTrailer)
            continue;
        // Unlike a CRC mismatch, this ends the scan at the first framed candidate, even if a valid
        // frame follows later in the bytes.
        if (!ComplementsMatch(bytes, start))
            return false;
        if (!CrcMatches(bytes, start))
            continue;
        reply = ReadReply(bytes, start);
        // The reply is already filled in here, so the caller's reply holds the read fields even
        // when the echo check returns false.
        if (IsWrite(request.command) && !EchoesWrite(reply, request))
            return false;
        return reply.command == request.command;
    }
    return false;
}

bool IsCompleteCedarReply(const QByteArray& bytes, const CedarRequest& request)
{
    CedarReply reply;
    return ParseCedarFrame(bytes, request, reply);
}
