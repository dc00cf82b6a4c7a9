/*
 * Builds and checks Modbus RTU frames. BuildModbusFrame packs the request fields and appends the
 * CRC. ParseModbusFrame checks a reply's length and CRC, then splits it into register data or a
 * write echo. LongestModbusReply and IsCompleteModbusReply derive the expected reply length from
 * the request, so that the reply wait can end as soon as that many bytes are in.
 */
#include "ModbusFrame.h"

#include "Crc16.h"

#include <algorithm>

namespace {
constexpr int kShortestReply = 6;
constexpr int kReadReplyOverhead = 5; // slave, function, count, CRC
constexpr int kWriteReplySize = 8;    // the request echoed
constexpr uint8_t kInvalidFunctionBits = 0xF0; // exceptions (0x80) and functions of 16 or more

uint8_t At(const QByteArray& bytes, qsizetype i)
{
    return static_cast<uint8_t>(bytes[i]);
}

bool TrailingCrcMatches(const QByteArray& bytes)
{
    const qsizetype last = bytes.size() - 1;
    // The CRC covers every byte before the last two, which hold it low byte first, the same way
    // BuildModbusFrame appends it.
    const uint16_t crc = Crc16(bytes, 0, static_cast<int>(last - 2));
    return At(bytes, last - 1) == (crc & 0xFF) && At(bytes, last) == (crc >> 8);
}
} // namespace

bool IsModbusRead(uint8_t function)
{
    return function >= 1 && function <= 4;
}

QByteArray BuildModbusFrame(ModbusRequest& request)
{
    const bool read = IsModbusRead(request.function);
    const uint8_t body[6] = {request.slave,
                             request.function,
                             read ? request.startHigh : request.regHigh,
                             read ? request.startLow : request.regLow,
                             read ? request.countHigh : request.valueHigh,
                             read ? request.countLow : request.valueLow};
    QByteArray frame(reinterpret_cast<const char*>(body), sizeof body);
    const uint16_t crc = Crc16(frame, 0, 5);
    const std::array<uint8_t, 2> crcBytes = {static_cast<uint8_t>(crc & 0xFF), static_cast<uint8_t>(crc >> 8)};
    (read ? request.readCrc : request.writeCrc) = crcBytes;
    frame.append(static_cast<char>(crcBytes[0]));
    frame.append(static_cast<char>(crcBytes[1]));
    return frame;
}

bool ParseModbusFrame(const QByteArray& bytes, const ModbusRequest& request, ModbusReply& reply)
{
    if (bytes.size() < kShortestReply)
        return false;
    reply.slave = At(bytes, 0);
    reply.function = At(bytes, 1);
    // Slave and function are stored before the checks, so a rejected frame still leaves them in
    // reply. Masking with 0xF0 rejects, e.g., an exception reply with function 0x83 and function
    // 0x10.
    if (!TrailingCrcMatches(bytes) || (reply.function & kInvalidFunctionBits))
        return false;
    if (IsModbusRead(reply.function)) {
        reply.count = At(bytes, 2);
        if (reply.count != request.countLow || bytes.size() != 2 * reply.count + kReadReplyOverhead)
            return false;
        reply.data = bytes.mid(3, 2 * reply.count);
        return true;
    }
    for (int i = 0; i < 4; ++i)
        reply.echo[i] = At(bytes, 2 + i);
    return true;
}

int LongestModbusReply(const ModbusRequest& request)
{
    if (!IsModbusRead(request.function))
        return kWriteReplySize;
    // Only the low count byte is used: countLow 3 gives 2*3+5 = 11 bytes, while countLow 200 gives
    // 405, which is cut to 256.
    return std::min(2 * request.countLow + kReadReplyOverhead, kModbusLongestFrame);
}

bool IsCompleteModbusReply(const QByteArray& bytes, const ModbusRequest& request)
{
    ModbusReply reply;
    return bytes.size() == LongestModbusReply(request) && ParseModbusFrame(bytes, request, reply);
}
