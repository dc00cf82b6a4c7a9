#pragma once

#include "FamilyDeclaration.h"
#include "RegisterPersonality.h"

#include <optional>

// The release mode the device was shipped in: it decides the start and end bytes of the
// requests the device accepts.
enum class ReleaseMode { Factory, User, Test };

// A device of the Cedar protocol (Cedar, Larch and Rowan families): 20-byte frames of a
// header, command, address (2 bytes), data (4 bytes), the CRC-16 of those seven bytes
// (low-order byte first), the complements of bytes 1 to 9, and a trailer.
//
// Requests must carry 0xAA and 0x55 in the Factory mode and the model's frame password
// bytes in the User and Test modes; a request with other framing, a bad CRC or a bad
// complement is ignored, as the device firmware does. Replies always carry 0xAA and 0x55.
// Memory is byte-addressed. Generic commands: 11/12 write/read a byte at the address,
// 21/22 a 16-bit word, 31/32 a 32-bit value or float (data most significant first);
// writes are answered with an exact echo, every other command too unless the device
// family answers it.
class CedarPersonality : public RegisterPersonality {
public:
    static constexpr int kFrameLength = 20;
    static constexpr uint8_t kHeader = 0xAA;
    static constexpr uint8_t kTrailer = 0x55;

    explicit CedarPersonality(ReleaseMode mode = ReleaseMode::Factory, uint8_t passwordAA = kHeader,
                              uint8_t password55 = kTrailer);

    QString Name() const override { return QStringLiteral("cedar"); }
    int CellBits() const override { return 8; }
    QByteArray TakeRequest(QByteArray& received) const override;
    bool CanDamage(FrameDamage) const override { return true; }
    void Damage(FrameDamage damage, QByteArray& reply) const override;

    ReleaseMode Mode() const { return m_mode; }
    void SetMode(ReleaseMode mode) { m_mode = mode; }
    void SetPasswords(uint8_t passwordAA, uint8_t password55);
    uint8_t RequestHeader() const;
    uint8_t RequestTrailer() const;

    // The plain register commands: 11/12 a byte, 21/22 a 16-bit word, 31/32 a 32-bit value,
    // in the first data bytes of the frame.
    static constexpr RegisterCommand kRegisterCommands[] = {
        {11, 1, Access::Write}, {12, 1, Access::Read}, {21, 2, Access::Write},
        {22, 2, Access::Read},  {31, 4, Access::Write}, {32, 4, Access::Read},
    };
    static constexpr RegisterProtocol kRegisterProtocol{kRegisterCommands, 32};

    static QByteArray Frame(const DeviceFields& fields, uint8_t header = kHeader, uint8_t trailer = kTrailer);
    static std::optional<ReleaseMode> ReleaseModeFromName(QStringView name);
    static QString ReleaseModeName(ReleaseMode mode);

protected:
    DeviceFields Decode(const QByteArray& request) const override;
    QByteArray Encode(const DeviceFields& reply) const override { return Frame(reply); }
    QByteArray AnswerGeneric(const DeviceFields& request, RegisterMemory& memory) const override;
    void Reseal(QByteArray& frame) const override;

private:
    bool IsValidRequest(const QByteArray& frame) const;

    ReleaseMode m_mode;
    uint8_t m_passwordAA;
    uint8_t m_password55;
};
