// A Regular reply, whatever the device sends, against the request it answers.
// Input: command, address high, address low, data high, data low of the request, then the reply.
#include "FuzzCheck.h"
#include "RegularFrame.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<uint8_t> fields = input.ConsumeBytes<uint8_t>(5);
    fields.resize(5);
    const RegularRequest request{fields[0], fields[1], fields[2], fields[3], fields[4]};
    const std::vector<char> rest = input.ConsumeRemainingBytes<char>();
    const QByteArray reply(rest.data(), static_cast<qsizetype>(rest.size()));

    RegularReply parsed;
    if (ParseRegularFrame(reply, request, parsed))
        FUZZ_CHECK(parsed.command == request.command);

    // The device's echo of the request itself is always a good reply.
    RegularReply echo;
    FUZZ_CHECK(ParseRegularFrame(BuildRegularFrame(request), request, echo));
    FUZZ_CHECK(echo.addrHigh == request.addrHigh && echo.addrLow == request.addrLow &&
               echo.dataHigh == request.dataHigh && echo.dataLow == request.dataLow);
    return 0;
}
