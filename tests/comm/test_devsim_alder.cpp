/*
 * Tests the simulated Alder isolator's request decoding and its bench values. AlderDevice builds
 * an engine with the regular personality and an Alder family. Exchange sends one frame built by
 * RegularPersonality::Frame and takes the 16-bit data from bytes 4 and 5 of a reply of full frame
 * length. The first test checks MeaningOf for each command and address the list names; the second
 * reads power-on values and follows the live and driven codes.
 */
#include "AlderFamily.h"
#include "DeviceEngine.h"
#include "RegularPersonality.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The simulated Alder isolator: what each request of its pages means to it, and the values
// a bench device answers.
namespace {

std::unique_ptr<DeviceEngine> AlderDevice(std::unique_ptr<AlderFamily> family = std::make_unique<AlderFamily>())
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::move(family));
    return engine;
}

AlderFamily& AlderOf(DeviceEngine& engine)
{
    // The static cast holds only for engines made by AlderDevice.
    return static_cast<AlderFamily&>(*engine.Family());
}

// The data of the one reply to a request; nothing when the device stays silent.
std::optional<uint32_t> Exchange(DeviceEngine& engine, uint8_t command, uint16_t address, uint16_t data = 0)
{
    QByteArray reply;
    for (const ReplyPlan& plan : engine.Receive(RegularPersonality::Frame({command, address, data})))
        reply += plan.reply;
    // A reply of any other length, including none, counts as silence.
    if (reply.size() != RegularPersonality::kFrameLength)
        return std::nullopt;
    // Byte 4 is the high byte, so bytes 0x19 and 0xA0 give 6560.
    return uint32_t(uint8_t(reply[4])) << 8 | uint8_t(reply[5]);
}

} // namespace

TEST(DevsimAlder, EveryRequestOfThePagesHasItsMeaning)
{
    using A = AlderFamily;
    struct Sent {
        uint8_t command;
        uint16_t address;
        std::optional<Meaning> meaning;
    };
    std::vector<Sent> rows;
    // Every kept parameter reads as stored memory under command 2 and writes it under command 1.
    for (const uint16_t kept : {A::kYear, A::kDeviceNumberLow, A::kDeviceNumberHigh, A::kMonthAndDay, A::kInputType,
                                A::kOutputType, A::kInputLowerMilliamp, A::kInputUpperMilliamp, A::kInputLowerVolt,
                                A::kInputUpperVolt, A::kOutputLowerMilliamp, A::kOutputUpperMilliamp,
                                A::kOutputLowerVolt, A::kOutputUpperVolt, A::kInput4mA, A::kInput20mA, A::kInput1V,
                                A::kInput10V, A::kInputMinus10V, A::kInputPlus10V, A::kOutput4mA, A::kOutput20mA,
                                A::kOutput1V, A::kOutput10V, A::kOutputMinus10V, A::kOutputPlus10V}) {
        rows.push_back({2, kept, Meaning::ReadStored});
        rows.push_back({1, kept, Meaning::WriteStored});
    }
    // The firmware version is read-only. Commands 5, 4, 7 and 6 mean something only at their
    // listed addresses, so 4 at kInput4mA has none, and 13 counts only at kEndAddress.
    const Sent others[] = {
        {2, A::kFirmwareVersion, Meaning::ReadStored},
        {1, A::kFirmwareVersion, std::nullopt},
        {5, A::kInput4mA, Meaning::Measure},
        {5, A::kInput20mA, Meaning::Measure},
        {5, A::kInputMinus10V, Meaning::Measure},
        {5, A::kInputPlus10V, Meaning::Measure},
        {4, A::kInput1V, Meaning::Measure},
        {4, A::kInput10V, Meaning::Measure},
        {4, A::kInput4mA, std::nullopt},
        {7, A::kOutput4mA, Meaning::DriveOutput},
        {7, A::kOutput20mA, Meaning::DriveOutput},
        {7, A::kOutputMinus10V, Meaning::DriveOutput},
        {7, A::kOutputPlus10V, Meaning::DriveOutput},
        {6, A::kOutput1V, Meaning::DriveOutput},
        {6, A::kOutput10V, Meaning::DriveOutput},
        {6, A::kOutput4mA, std::nullopt},
        {13, A::kEndAddress, Meaning::ResumeNormal},
        {13, 511, std::nullopt},  // the Maple closing address
    };
    rows.insert(rows.end(), std::begin(others), std::end(others));
    const AlderFamily family;
    for (const Sent& sent : rows) {
        // MeaningOf needs no engine, and every row sends a data word of 0.
        EXPECT_EQ(family.MeaningOf({sent.command, sent.address, 0}), sent.meaning)
            << "command " << int(sent.command) << " at address " << sent.address;
    }
}

// A bench device: a current input, a voltage output; a measurement answers the live code,
// a read the stored one (the bipolar input's negative end as a two's complement word).
TEST(DevsimAlder, BenchValuesLiveCodesAndTheTypesAtPowerOn)
{
    auto engine = AlderDevice();
    EXPECT_EQ(Exchange(*engine, 2, AlderFamily::kInputType), 0x0000u);
    EXPECT_EQ(Exchange(*engine, 2, AlderFamily::kOutputType), 0x0100u);
    EXPECT_EQ(Exchange(*engine, 2, AlderFamily::kOutputUpperVolt), 25000u);
    // A measurement answers the live code, 6560, while a read of the same address answers the
    // stored code, 6554.
    EXPECT_EQ(Exchange(*engine, 5, AlderFamily::kInput4mA), 6560u);
    EXPECT_EQ(Exchange(*engine, 2, AlderFamily::kInput4mA), 6554u);
    // Changing the live code changes only what measurements answer; the read still gives the
    // stored 32768, which is 0x8000.
    ASSERT_TRUE(AlderOf(*engine).SetLiveValue(u"code-minus10v", 65535));
    EXPECT_EQ(Exchange(*engine, 5, AlderFamily::kInputMinus10V), 65535u);
    EXPECT_EQ(Exchange(*engine, 2, AlderFamily::kInputMinus10V), 32768u);

    // Driving an output echoes the code and keeps it as the driven code until command 13 at the
    // end address resets it to 0 and counts one end command.
    EXPECT_EQ(Exchange(*engine, 7, AlderFamily::kOutputPlus10V, 14850), 14850u);
    EXPECT_EQ(AlderOf(*engine).DrivenCode(), 14850);
    EXPECT_EQ(Exchange(*engine, 13, AlderFamily::kEndAddress), 0u);
    EXPECT_EQ(AlderOf(*engine).DrivenCode(), 0);
    EXPECT_EQ(AlderOf(*engine).EndCommands(), 1);

    // Giving both types as kBipolarVoltage changes both power-on type words to 0x0200.
    auto bipolar = AlderDevice(std::make_unique<AlderFamily>(AlderFamily::kBipolarVoltage, AlderFamily::kBipolarVoltage));
    EXPECT_EQ(Exchange(*bipolar, 2, AlderFamily::kInputType), 0x0200u);
    EXPECT_EQ(Exchange(*bipolar, 2, AlderFamily::kOutputType), 0x0200u);
}
