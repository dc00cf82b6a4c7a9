// A Cedar reply, whatever the device sends, against the request it answers.
// Input: command, address high, address low and the four data bytes of the request, then
// the reply.
#include "CedarFrame.h"
#include "FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {
bool IsWrite(uint8_t command)
{
    return command == 11 || command == 21 || command == 31;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<uint8_t> fields = input.ConsumeBytes<uint8_t>(7);
    fields.resize(7);
    const CedarRequest request{fields[0], fields[1], fields[2], {fields[3], fields[4], fields[5], fields[6]}};
    const std::vector<char> rest = input.ConsumeRemainingBytes<char>();
    const QByteArray reply(rest.data(), static_cast<qsizetype>(rest.size()));

    CedarReply parsed;
    if (ParseCedarFrame(reply, request, parsed)) {
        FUZZ_CHECK(parsed.command == request.command);
        if (IsWrite(request.command))
            FUZZ_CHECK(parsed.addrHigh == request.addrHigh && parsed.addrLow == request.addrLow &&
                       parsed.data == request.data);
    }

    // The factory framing of the request itself is always a good reply.
    CedarReply echo;
    FUZZ_CHECK(ParseCedarFrame(BuildCedarFrame(request), request, echo));
    FUZZ_CHECK(echo.addrHigh == request.addrHigh && echo.addrLow == request.addrLow && echo.data == request.data);
    return 0;
}
