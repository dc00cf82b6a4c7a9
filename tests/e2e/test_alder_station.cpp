#include "AlderFamily.h"
#include "DeviceEngine.h"
#include "MeterPersonality.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"
#include "StationRun.h"

#include <gtest/gtest.h>

// The real program as an unattended factory station configures and calibrates the demo's
// Alder isolator ALD-UU (both sides universal) over UDP; the simulated bench device is a
// current input and a voltage output. Pictures go to <build>/screenshots.

namespace {

class AlderStation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(isolator.LinkAsPort(run.Ports(), 1)) << isolator.ErrorString().toStdString();
        ASSERT_TRUE(meter.LinkAsPort(run.Ports(), 2)) << meter.ErrorString().toStdString();
        ASSERT_TRUE(run.Start(QStringLiteral("Alder 信号隔离器"), QStringLiteral("ALD-UU"), {QStringLiteral("--meter-test")}));
    }

    // Sends one step; its status code, and what the program sent back in `valueSend`.
    QString Step(const char* region, const char* action, const char* target, const char* value = "",
                 int timeoutMs = kStepTimeoutMs)
    {
        QString reply;
        const QString status = run.Ask(Command(region, action, target, value), &reply, timeoutMs);
        valueSend = ReplyElement(reply, QStringLiteral("valueSend"));
        return status;
    }

    uint16_t Word(uint16_t address)
    {
        return isolator.WithEngine([&](DeviceEngine& engine) { return uint16_t(engine.Memory().Cell(address)); });
    }
    int EndCommands()
    {
        return isolator.WithEngine([](DeviceEngine& engine) { return static_cast<AlderFamily*>(engine.Family())->EndCommands(); });
    }

    void Picture(const char* name) { EXPECT_TRUE(run.Screenshot(QLatin1String(name))); }

    static std::unique_ptr<DeviceEngine> Isolator()
    {
        auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
        engine->SetFamily(std::make_unique<AlderFamily>());
        return engine;
    }
    static std::unique_ptr<DeviceEngine> Meter()
    {
        auto personality = std::make_unique<MeterPersonality>();
        personality->SetReading(0.4001);  // volts across the fixture's 100 Ω shunt: 4.001 mA
        return std::make_unique<DeviceEngine>(std::move(personality));
    }

    StationRun run;
    SimulatedLine isolator{Isolator(), LineTiming(9600, false)};
    SimulatedLine meter{Meter(), LineTiming(9600, false)};
    QString valueSend;
};

} // namespace

TEST_F(AlderStation, ConfiguresAndCalibratesTheIsolator)
{
    // The first step is repeated until the starting program answers.
    ASSERT_EQ(Step("Null", "ShowWindow", "ConfigDlg", "", kStartTimeoutMs), QStringLiteral("1"));
    EXPECT_EQ(Step("Config", "UploadToData", "AllObject"), QStringLiteral("1"));
    EXPECT_EQ(Step("Null", "ShowWindow", "ConfigDlg"), QStringLiteral("1"));
    Picture("alder-workspace-uploaded.png");

    // The output reports voltage: the new upper end goes into the voltage word, 9 V × 2500.
    EXPECT_EQ(Step("Config", "DownloadFromData", "OutHigh", "9"), QStringLiteral("2"));
    EXPECT_EQ(Word(AlderFamily::kOutputUpperVolt), 22500);
    EXPECT_EQ(Word(AlderFamily::kOutputUpperMilliamp), 20000) << "the current word stays";
    EXPECT_EQ(Step("Config", "UploadToData", "OutHigh"), QStringLiteral("2"));
    EXPECT_EQ(valueSend, QStringLiteral("9.000"));

    EXPECT_EQ(Step("Null", "ShowWindow", "SettingDlg"), QStringLiteral("1"));
    EXPECT_EQ(Step("SettingCalibrate", "CalibrateToData", "CalibInput4mA"), QStringLiteral("2"));
    EXPECT_EQ(valueSend, QStringLiteral("6560"));
    EXPECT_EQ(Step("SettingCalibrate", "SaveValueFromData", "CalibInput4mA", "6561"), QStringLiteral("1"));
    EXPECT_EQ(Word(AlderFamily::kInput4mA), 6561);

    EXPECT_EQ(Step("SettingCalibrate", "CalibrateToScreen", "CalibOutput4mA"), QStringLiteral("1"));
    EXPECT_EQ(Step("SettingCalibrate", "ReadMuiltimeterToData", "CalibOutput4mA"), QStringLiteral("2"));
    EXPECT_EQ(valueSend, QStringLiteral("4.001000"));
    EXPECT_EQ(Step("SettingCalibrate", "SaveValueFromScreen", "CalibOutput4mA"), QStringLiteral("1"));
    EXPECT_EQ(Word(AlderFamily::kOutput4mA), 4001);
    EXPECT_EQ(EndCommands(), 2) << "every save ends the calibration step";
    Picture("alder-calibration-saved.png");
    EXPECT_EQ(MessagesOf(run.run), QString());
}
