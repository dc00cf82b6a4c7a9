#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// Cedar protocol: one 20-byte request, one 20-byte reply of the same layout:
//   0      header (0xAA; a request outside the factory may carry the model's password byte)
//   1..7   command, address high, address low, data 0..3
//   8, 9   CRC-16/MODBUS of bytes 1..7, low-order byte first
//   10..18 the complements of bytes 1..9
//   19     trailer (0x55, or the model's second password byte in a request)
struct CedarRequest {
    uint8_t command = 0;
    uint8_t addrHigh = 0;
    uint8_t addrLow = 0;
    std::array<uint8_t, 4> data{};
};

struct CedarReply {
    uint8_t command = 0;
    uint8_t addrHigh = 0;
    uint8_t addrLow = 0;
    std::array<uint8_t, 4> data{};
    std::array<uint8_t, 2> crc{};
};

// First and last byte of a request.
struct CedarFraming {
    uint8_t header = 0xAA;
    uint8_t trailer = 0x55;
};

constexpr int kCedarFrameSize = 20;

// In the release modes "User" and "Test" requests carry the model's password bytes as
// header and trailer, so that only devices of that customer answer; otherwise 0xAA/0x55.
CedarFraming CedarRequestFraming(const QString& release, uint8_t passwordAA, uint8_t password55);

QByteArray BuildCedarFrame(const CedarRequest& request, CedarFraming framing = {});

// Scans the received bytes for a 0xAA ... 0x55 candidate. A complement mismatch fails the
// whole parse at once; a CRC mismatch only skips that candidate. A reply to a write
// (commands 11, 21, 31) must echo command, address and data; every reply must echo the
// command.
bool ParseCedarFrame(const QByteArray& bytes, const CedarRequest& request, CedarReply& reply);

// True as soon as the received bytes hold the reply ParseCedarFrame accepts: 20 bytes
// whose complements and CRC check and which answer the request.
bool IsCompleteCedarReply(const QByteArray& bytes, const CedarRequest& request);
