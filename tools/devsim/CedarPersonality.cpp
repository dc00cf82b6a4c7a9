/*
 * Recognises, checks, decodes and encodes Cedar frames, and answers the plain register commands.
 * TakeRequest gives TakeFrame a start test on the mode's header byte and uses IsValidRequest to
 * accept a frame. Decode turns the frame into command, address and data, and AnswerGeneric reads
 * or writes memory. Frame lays out the fields, then seals the CRC and the complements. Damage
 * corrupts an already sealed reply for fault tests.
 */
#include "CedarPersonality.h"

#include "Crc16.h"
#include "RegisterMemory.h"

namespace {

constexpr int kCrcLow = 8;
constexpr int kCrcHigh = 9;
constexpr int kFirstComplement = 10;
// Complements run from byte 10 to byte 18, so they cover both CRC bytes and leave byte 19 for the
// trailer.
constexpr int kProtectedBytes = 9;  // bytes 1 to 9 are repeated complemented in 10 to 18

struct ModeName {
    ReleaseMode mode;
    const char16_t* name;
};

constexpr ModeName kModeNames[] = {
    {ReleaseMode::Factory, u"Factory"},
    {ReleaseMode::User, u"User"},
    {ReleaseMode::Test, u"Test"},
};

void SealCrc(QByteArray& frame)
{
    // The CRC covers the seven field bytes from byte 1 (command, address, data) and is stored low
    // byte first: a CRC of 0x1234 goes out as 0x34, 0x12.
    const uint16_t crc = Crc16(frame, 1, 7);
    frame[kCrcLow] = static_cast<char>(crc & 0xFF);
    frame[kCrcHigh] = static_cast<char>(crc >> 8);
}

void SealComplement(QByteArray& frame)
{
    // Must run after SealCrc, because the CRC bytes 8 and 9 are among the complemented bytes.
    for (int i = 1; i <= kProtectedBytes; ++i)
        frame[i + kProtectedBytes] = static_cast<char>(~frame[i]);
}

} // namespace

CedarPersonality::CedarPersonality(ReleaseMode mode, uint8_t passwordAA, uint8_t password55)
    : m_mode(mode), m_passwordAA(passwordAA), m_password55(password55)
{
}

void CedarPersonality::SetPasswords(uint8_t passwordAA, uint8_t password55)
{
    m_passwordAA = passwordAA;
    m_password55 = password55;
}

uint8_t CedarPersonality::RequestHeader() const
{
    // Outside Factory mode the header is the first password byte, which is 0xAA unless changed.
    return m_mode == ReleaseMode::Factory ? kHeader : m_passwordAA;
}

uint8_t CedarPersonality::RequestTrailer() const
{
    return m_mode == ReleaseMode::Factory ? kTrailer : m_password55;
}

QByteArray CedarPersonality::TakeRequest(QByteArray& received) const
{
    const uint8_t header = RequestHeader();
    return TakeFrame(
        received, kFrameLength, [header](uint8_t first) { return first == header; },
        [this](const QByteArray& frame) { return IsValidRequest(frame); });
}

bool CedarPersonality::IsValidRequest(const QByteArray& frame) const
{
    // Checks the trailer, then the complements, then the CRC; the first mismatch rejects the
    // frame.
    if (Byte(frame, kFrameLength - 1) != RequestTrailer())
        return false;
    for (int i = 1; i <= kProtectedBytes; ++i) {
        if (Byte(frame, i) != static_cast<uint8_t>(~Byte(frame, i + kProtectedBytes)))
            return false;
    }
    return Crc16(frame, 1, 7) == (Byte(frame, kCrcLow) | Byte(frame, kCrcHigh) << 8);
}

QByteArray CedarPersonality::Frame(const DeviceFields& fields, uint8_t header, uint8_t trailer)
{
    QByteArray frame(kFrameLength, '\0');
    frame[0] = static_cast<char>(header);
    frame[1] = static_cast<char>(fields.command);
    frame[2] = static_cast<char>(fields.address >> 8);
    frame[3] = static_cast<char>(fields.address);
    // Data goes most significant byte first: 0x01020304 fills bytes 4 to 7 with 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        frame[4 + i] = static_cast<char>(fields.data >> (24 - 8 * i));
    frame[kFrameLength - 1] = static_cast<char>(trailer);
    SealCrc(frame);
    SealComplement(frame);
    return frame;
}

void CedarPersonality::Reseal(QByteArray& frame) const
{
    SealCrc(frame);
    SealComplement(frame);
}

void CedarPersonality::Damage(FrameDamage damage, QByteArray& reply) const
{
    switch (damage) {
    case FrameDamage::Checksum:
        // A wrong CRC whose complement still matches: only the CRC test can notice.
        reply[kCrcLow] = static_cast<char>(~reply[kCrcLow]);
        SealComplement(reply);
        break;
    case FrameDamage::Complement:
        // One flipped bit in the complement of the command byte, with the CRC left correct, so
        // only the complement test can notice.
        reply[kFirstComplement] = static_cast<char>(reply[kFirstComplement] ^ 0x01);
        break;
    case FrameDamage::CommandEcho:
        RegisterPersonality::Damage(damage, reply);
        break;
    }
}

DeviceFields CedarPersonality::Decode(const QByteArray& request) const
{
    DeviceFields fields{Byte(request, 1), static_cast<uint16_t>(Byte(request, 2) << 8 | Byte(request, 3)), 0};
    for (int i = 0; i < 4; ++i)
        fields.data = fields.data << 8 | Byte(request, 4 + i);
    return fields;
}

QByteArray CedarPersonality::AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const
{
    const RegisterCommand* plain = FindRegisterCommand(kRegisterCommands, request.command);
    // A command that is not a plain register command is echoed unchanged.
    if (!plain)
        return Frame(request);
    // The value sits in the first `cells` data bytes, most significant first.
    const int unusedBits = kRegisterProtocol.dataBits - 8 * plain->cells;
    if (plain->access == Access::Write) {
        memory.Write(request.address, plain->cells, request.data >> unusedBits);
        return Frame(request);
    }
    DeviceFields reply = request;
    reply.data = memory.Read(request.address, plain->cells) << unusedBits;
    return Frame(reply);
}

std::optional<ReleaseMode> CedarPersonality::ReleaseModeFromName(QStringView name)
{
    for (const ModeName& entry : kModeNames) {
        if (name == QStringView(entry.name))
            return entry.mode;
    }
    return std::nullopt;
}

QString CedarPersonality::ReleaseModeName(ReleaseMode mode)
{
    for (const ModeName& entry : kModeNames) {
        if (entry.mode == mode)
            return QString::fromUtf16(entry.name);
    }
    return {};
}
