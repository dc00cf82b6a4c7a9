// The simulated Vesk devices on the Modbus personality: a request for another slave or
// for a register the variant does not have stays unanswered, the closing command too, and
// the device keeps the place of each closing command among the requests it received.
#include "DeviceEngine.h"
#include "ModbusPersonality.h"
#include "VeskFamily.h"

#include <gtest/gtest.h>

namespace {

// Builds a six-byte Modbus request with address and data high byte first, then WithCrc appends the
// checksum; Request(10, 3, 9, 1) is 0a 03 00 09 00 01 plus CRC.
QByteArray Request(uint8_t slave, uint8_t function, uint16_t address, uint16_t data)
{
    const char bytes[] = {char(slave), char(function), char(address >> 8), char(address), char(data >> 8), char(data)};
    return ModbusPersonality::WithCrc(QByteArray(bytes, sizeof bytes));
}

// Joins the replies of every plan Receive returns, so a request the device ignores yields an empty
// array, which the cases read as unanswered.
QByteArray Reply(DeviceEngine& engine, const QByteArray& request)
{
    QByteArray replies;
    for (const ReplyPlan& plan : engine.Receive(request))
        replies += plan.reply;
    return replies;
}

// The personality fixes the slave address the device answers as; the family attached afterwards
// gives the variant under test.
std::unique_ptr<DeviceEngine> Device(uint8_t slave, std::unique_ptr<VeskFamily> family)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<ModbusPersonality>(slave));
    engine->SetFamily(std::move(family));
    return engine;
}

} // namespace

TEST(DevsimVesk, RelayAndConverterAnswerAsTheirSlavesWithTheirVariantsRegisters)
{
    struct Case {
        const char* what;
        uint8_t slave;
        std::unique_ptr<VeskFamily> (*make)();
        QByteArray request;
        QByteArray reply;  // empty: none
    };
    // A converter write is answered by echoing the request itself, as the repeated Request(7, 6,
    // 22, 125) shows.
    const Case cases[] = {
        {"relay: sensor type", 10, [] { return VeskFamily::Relay(); }, Request(10, 3, 9, 1),
         ModbusPersonality::WithCrc(QByteArray::fromHex("0a0301" "0001"))},
        {"relay: another slave", 10, [] { return VeskFamily::Relay(); }, Request(7, 3, 9, 1), {}},
        {"relay: version words", 10, [] { return VeskFamily::Relay(); }, Request(10, 4, 0x402, 3),
         ModbusPersonality::WithCrc(QByteArray::fromHex("0a0403" "0002" "0003" "0000"))},
        {"Kestra relay: version", 10, [] { return VeskFamily::Relay(VeskFamily::RelayVariant::Kestra); },
         Request(10, 4, 0x502, 1), ModbusPersonality::WithCrc(QByteArray::fromHex("0a0401" "00d7"))},
        {"Gorn relay: wiring", 10, [] { return VeskFamily::Relay(VeskFamily::RelayVariant::Gorn); },
         Request(10, 3, 40, 1), ModbusPersonality::WithCrc(QByteArray::fromHex("0a0301" "0003"))},
        {"Gorn relay: no sensor type", 10, [] { return VeskFamily::Relay(VeskFamily::RelayVariant::Gorn); },
         Request(10, 3, 9, 1), {}},
        {"converter: input type", 7, [] { return VeskFamily::Converter(); }, Request(7, 3, 20, 1),
         ModbusPersonality::WithCrc(QByteArray::fromHex("070301" "0005"))},
        {"converter: a write", 7, [] { return VeskFamily::Converter(); }, Request(7, 6, 22, 125), Request(7, 6, 22, 125)},
        {"converter: as slave 10", 7, [] { return VeskFamily::Converter(); }, Request(10, 3, 20, 1), {}},
    };
    // Each case gets a fresh engine, so no state from one case reaches another.
    for (const Case& c : cases) {
        const auto engine = Device(c.slave, c.make());
        // Spaced hex makes a mismatch readable byte by byte.
        EXPECT_EQ(Reply(*engine, c.request).toHex(' '), c.reply.toHex(' ')) << c.what;
    }
}

TEST(DevsimVesk, TheClosingCommandIsUnansweredAndItsPlaceKept)
{
    const auto engine = Device(7, VeskFamily::Converter());
    // Three requests go in; only the second, a write to 0x200, goes unanswered, and ClosingsAt
    // reports it by its zero-based position 1 among the received requests.
    EXPECT_FALSE(Reply(*engine, Request(7, 6, 20, 4)).isEmpty());
    EXPECT_TRUE(Reply(*engine, Request(7, 6, 0x200, 3)).isEmpty());
    EXPECT_FALSE(Reply(*engine, Request(7, 3, 20, 1)).isEmpty());
    // The cast relies on Family() returning the VeskFamily that Device attached.
    const auto& converter = static_cast<const VeskFamily&>(*engine->Family());
    EXPECT_EQ(converter.ClosingsAt(), std::vector<std::size_t>{1});
    ASSERT_EQ(converter.Received().size(), 3u);
    // The unanswered closing command is still recorded with its fields.
    EXPECT_EQ(converter.Received()[1], (DeviceFields{6, 0x200, 3}));
}
