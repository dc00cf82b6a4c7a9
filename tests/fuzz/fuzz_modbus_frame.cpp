// A Modbus reply, whatever the device sends, against the request it answers.
// Input: the six bytes before the CRC of the request (slave, function, then start and
// count of a read or register and value of any other function), then the reply.
#include "FuzzCheck.h"
#include "ModbusFrame.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {
ModbusRequest RequestOf(const std::vector<uint8_t>& body)
{
    ModbusRequest request;
    request.slave = body[0];
    request.function = body[1];
    if (IsModbusRead(request.function)) {
        request.startHigh = body[2];
        request.startLow = body[3];
        request.countHigh = body[4];
        request.countLow = body[5];
    } else {
        request.regHigh = body[2];
        request.regLow = body[3];
        request.valueHigh = body[4];
        request.valueLow = body[5];
    }
    return request;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<uint8_t> body = input.ConsumeBytes<uint8_t>(6);
    body.resize(6);
    ModbusRequest request = RequestOf(body);
    const std::vector<char> rest = input.ConsumeRemainingBytes<char>();
    const QByteArray reply(rest.data(), static_cast<qsizetype>(rest.size()));

    ModbusReply parsed;
    if (ParseModbusFrame(reply, request, parsed)) {
        FUZZ_CHECK((parsed.function & 0xF0) == 0);
        if (IsModbusRead(parsed.function))
            FUZZ_CHECK(parsed.count == request.countLow && parsed.data.size() == 2 * parsed.count);
    }

    // A write is answered by its own echo; the request must read back as that reply.
    const QByteArray frame = BuildModbusFrame(request);
    ModbusReply echo;
    const bool echoAccepted = ParseModbusFrame(frame, request, echo);
    if (!IsModbusRead(request.function)) {
        FUZZ_CHECK(echoAccepted == ((request.function & 0xF0) == 0));
        if (echoAccepted)
            FUZZ_CHECK(echo.echo == (std::array<uint8_t, 4>{body[2], body[3], body[4], body[5]}));
    }
    return 0;
}
