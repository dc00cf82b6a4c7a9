// A factory station configures the Vesk devices over UDP: the real program on the demo
// installation, the simulated relay or converter on COM1 at the demo's Modbus settings
// (even parity, which the pseudo-terminal does not take), the pages' real pauses.
#include "DeviceEngine.h"
#include "ModbusPersonality.h"
#include "SimulatedLine.h"
#include "StationRun.h"
#include "VeskFamily.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<SimulatedLine> VeskDevice(uint8_t slave, std::unique_ptr<VeskFamily> family)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<ModbusPersonality>(slave));
    engine->SetFamily(std::move(family));
    return std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false));
}

uint16_t Word(SimulatedLine& device, uint16_t address)
{
    return static_cast<uint16_t>(device.WithEngine([&](DeviceEngine& engine) { return engine.Memory().Cell(address); }));
}

// Where the device's closing commands came among its requests, and how many it received.
std::pair<std::vector<std::size_t>, std::size_t> Closings(SimulatedLine& device)
{
    return device.WithEngine([](DeviceEngine& engine) {
        const auto& family = static_cast<const VeskFamily&>(*engine.Family());
        return std::pair(family.ClosingsAt(), family.Received().size());
    });
}

} // namespace

TEST(VeskStation, TheStationConfiguresARelayAndAConverter)
{
    struct Case {
        const char* series;
        const char* model;
        uint8_t slave;
        std::unique_ptr<VeskFamily> (*make)();
        const char* key;
        const char* value;
        uint16_t address;
        uint16_t word;
        const char* readKey;  // read back after the download
        const char* readValue;
        const char* picture;
    };
    const Case cases[] = {
        {"Vesk 温度限值继电器", "VSK-TMR-S", VeskFamily::kRelaySlave, [] { return VeskFamily::Relay(); }, "AlarmUpper",
         "90.5", 11, 905, "Wiring", "3-Wiring", "vesk-relay-station.png"},
        {"Vesk 信号转换器", "VSK-VMA", VeskFamily::kConverterSlave, [] { return VeskFamily::Converter(); }, "InputUpper",
         "12.5", 22, 125, "InputType", "4-20mA", "vesk-converter-station.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        StationRun station;
        auto device = VeskDevice(c.slave, c.make());
        ASSERT_TRUE(device->LinkAsPort(station.Ports(), 1)) << device->ErrorString().toStdString();
        ASSERT_TRUE(station.Start(QString::fromUtf8(c.series), QString::fromUtf8(c.model)));

        QString reply;
        EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg"), &reply, kStartTimeoutMs), QStringLiteral("1"))
            << reply.toStdString();
        EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "AllObject"), &reply), QStringLiteral("1"))
            << reply.toStdString();
        EXPECT_EQ(station.Ask(Command("Config", "DownloadFromData", c.key, c.value), &reply), QStringLiteral("2"))
            << reply.toStdString();
        EXPECT_EQ(Word(*device, c.address), c.word);
        // The closing command ends every download, as the last parameter of the last page.
        const auto [closings, received] = Closings(*device);
        EXPECT_EQ(closings, std::vector<std::size_t>{received - 1});

        EXPECT_EQ(station.Ask(Command("Config", "UploadToData", c.readKey), &reply), QStringLiteral("2"))
            << reply.toStdString();
        EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QString::fromUtf8(c.readValue));
        EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg")), QStringLiteral("1"));
        EXPECT_TRUE(station.Screenshot(QString::fromLatin1(c.picture)));
        EXPECT_EQ(MessagesOf(station.run), QString());
    }
}
