#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// Modbus RTU as the Vesk relays and converters speak it. A request is 8 bytes:
// slave, function, then start+count (functions 1 to 4) or register+value (any other
// function), then the CRC-16/MODBUS of bytes 0..5, low-order byte first.
struct ModbusRequest {
    uint8_t slave = 0;
    uint8_t function = 0;
    uint8_t regHigh = 0;
    uint8_t regLow = 0;
    uint8_t valueHigh = 0;
    uint8_t valueLow = 0;
    uint8_t startHigh = 0;
    uint8_t startLow = 0;
    uint8_t countHigh = 0;
    uint8_t countLow = 0;
    // CRC bytes of the last write request and of the last read request, as sent.
    std::array<uint8_t, 2> writeCrc{};
    std::array<uint8_t, 2> readCrc{};
};

struct ModbusReply {
    uint8_t slave = 0;
    uint8_t function = 0;
    std::array<uint8_t, 4> echo{}; // bytes 2..5 of a reply to a write
    uint8_t count = 0;             // registers in a read reply
    QByteArray data;               // 2 * count bytes of a read reply
};

constexpr int kModbusRequestSize = 8;
// The longest frame Modbus RTU allows.
constexpr int kModbusLongestFrame = 256;

bool IsModbusRead(uint8_t function);

// Builds the request and keeps its CRC bytes in the request's readCrc or writeCrc.
QByteArray BuildModbusFrame(ModbusRequest& request);

// The devices' read reply differs from standard Modbus: its count byte is the number of
// registers (it must equal the low byte of the requested count), not of bytes. Exception
// replies and functions of 16 or more are rejected; slave and function are not compared
// with the request.
bool ParseModbusFrame(const QByteArray& bytes, const ModbusRequest& request, ModbusReply& reply);

// The longest reply ParseModbusFrame accepts to this request (as the function of the
// request says: a read or a write), never more than kModbusLongestFrame.
int LongestModbusReply(const ModbusRequest& request);

// True when the received bytes are exactly as long as the reply the request implies and
// ParseModbusFrame accepts them. Only at that length: a shorter run of bytes may end in a
// good CRC by chance.
bool IsCompleteModbusReply(const QByteArray& bytes, const ModbusRequest& request);
