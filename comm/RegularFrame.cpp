/*
 * Builds Regular-protocol frames (header 0xAA, command, address, data, trailer 0x55) and finds one
 * in the received bytes, checking only that its command matches the request's.
 */
#include "RegularFrame.h"

namespace {
constexpr uint8_t kHeader = 0xAA;
constexpr uint8_t kTrailer = 0x55;

uint8_t At(const QByteArray& bytes, qsizetype i)
{
    return static_cast<uint8_t>(bytes[i]);
}
} // namespace

QByteArray BuildRegularFrame(const RegularRequest& request)
{
    const uint8_t frame[kRegularFrameSize] = {kHeader,         request.command,  request.addrHigh, request.addrLow,
                                              request.dataHigh, request.dataLow, kTrailer};
    return QByteArray(reinterpret_cast<const char*>(frame), kRegularFrameSize);
}

bool ParseRegularFrame(const QByteArray& bytes, const RegularRequest& request, RegularReply& reply)
{
    // Noise before the frame is skipped. The first position with both the header and the trailer
    // in place decides the result, even when its command does not match.
    for (qsizetype start = 0; start + kRegularFrameSize <= bytes.size(); ++start) {
        if (At(bytes, start) != kHeader || At(bytes, start + kRegularFrameSize - 1) != kTrailer)
            continue;
        reply.command = At(bytes, start + 1);
        reply.addrHigh = At(bytes, start + 2);
        reply.addrLow = At(bytes, start + 3);
        reply.dataHigh = At(bytes, start + 4);
        reply.dataLow = At(bytes, start + 5);
        // The reply fields are filled before the command check, so a mismatch still leaves them
        // set.
        return reply.command == request.command;
    }
    return false;
}

bool IsCompleteRegularReply(const QByteArray& bytes, const RegularRequest& request)
{
    RegularReply reply;
    return ParseRegularFrame(bytes, request, reply);
}
