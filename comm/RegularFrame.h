#pragma once

#include <QByteArray>
#include <cstdint>

// Regular protocol: one 7-byte request, one 7-byte reply of the same layout
// 0xAA command addrHigh addrLow dataHigh dataLow 0x55, no checksum.
struct RegularRequest {
    uint8_t command = 0;
    uint8_t addrHigh = 0;
    uint8_t addrLow = 0;
    uint8_t dataHigh = 0;
    uint8_t dataLow = 0;
};

struct RegularReply {
    uint8_t command = 0;
    uint8_t addrHigh = 0;
    uint8_t addrLow = 0;
    uint8_t dataHigh = 0;
    uint8_t dataLow = 0;
};

constexpr int kRegularFrameSize = 7;

QByteArray BuildRegularFrame(const RegularRequest& request);

// Takes the first 0xAA ... 0x55 frame of the received bytes into reply (later frames are
// ignored) and accepts it when it echoes the request's command. Address and data of the
// reply are not compared with the request.
bool ParseRegularFrame(const QByteArray& bytes, const RegularRequest& request, RegularReply& reply);

// True as soon as the received bytes hold the reply ParseRegularFrame accepts: a 7-byte
// frame with the request's command.
bool IsCompleteRegularReply(const QByteArray& bytes, const RegularRequest& request);
