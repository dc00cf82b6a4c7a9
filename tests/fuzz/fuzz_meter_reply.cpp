// The multimeter's reply to ":fetch?", whatever the line delivers, and the value read from it.
#include "FuzzCheck.h"
#include "MeterFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString reading = QStringLiteral("stale");
    // Only a reply long enough for a second reading behind the first is refused with a reading found.
    if (!ParseMeterReply(reply, reading)) {
        FUZZ_CHECK(reply.size() >= 2 * kMeterReadingSize || reading.isEmpty());
        return 0;
    }
    FUZZ_CHECK(reply.size() < 2 * kMeterReadingSize);
    FUZZ_CHECK(reading.size() == kMeterReadingSize);
    FUZZ_CHECK(reading.front() == u'+' || reading.front() == u'-');
    FUZZ_CHECK(reading[15] == u'\r');
    MeterReadingValue(reading);
    return 0;
}
