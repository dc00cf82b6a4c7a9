#include "AlderFamily.h"
#include "DeviceEngine.h"
#include "LocalEntryFile.h"
#include "MeterPersonality.h"
#include "ProgramRun.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"
#include "TestPaths.h"
#include "TestStation.h"
#include "VirtualScreen.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

// The real program as an unattended factory station configures and calibrates the demo's
// Alder isolator ALD-UU (both sides universal) over UDP; the simulated bench device is a
// current input and a voltage output. Pictures go to <build>/screenshots.

namespace {

constexpr int kStartTimeoutMs = 60000;  // the splash alone takes three seconds
constexpr int kStepTimeoutMs = 20000;

class AlderStation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Ready() && screen.IsRunning());
        ASSERT_TRUE(isolator.LinkAsPort(program.Dir() + QStringLiteral("/ports"), 1)) << isolator.ErrorString().toStdString();
        ASSERT_TRUE(meter.LinkAsPort(program.Dir() + QStringLiteral("/ports"), 2)) << meter.ErrorString().toStdString();
        LocalEntryRecord choice;
        choice.nameOfSeries = QStringLiteral("Alder 信号隔离器");
        choice.nameOfModel = QStringLiteral("ALD-UU");
        choice.nrComForInstrument = 1;
        choice.nrComForKeithley2000 = 2;
        choice.extendIP = QStringLiteral("127.0.0.1");
        choice.myPort = programPort;
        choice.extendPort = station.Port();
        ASSERT_TRUE(WriteLocalEntry(program.Dir() + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml"), choice));
        program.Start({QStringLiteral("--start"), QStringLiteral("--meter-test"), QStringLiteral("--udp-console")},
                      screen.Display());
    }

    // Sends one step; its status code, and what the program sent back in `valueSend`.
    QString Step(const char* region, const char* action, const char* target, const char* value = "",
                 int timeoutMs = kStepTimeoutMs)
    {
        const QByteArray command = QByteArray("<Step><region>") + region + "</region><actionCommand>" + action
                                   + "</actionCommand><targetObject>" + target + "</targetObject><valueRecv>" + value
                                   + "</valueRecv></Step>";
        const QString reply = station.Ask(command, programPort, timeoutMs);
        valueSend = ReplyElement(reply, QStringLiteral("valueSend"));
        return ReplyElement(reply, QStringLiteral("statusCode"));
    }

    uint16_t Word(uint16_t address)
    {
        return isolator.WithEngine([&](DeviceEngine& engine) { return uint16_t(engine.Memory().Cell(address)); });
    }
    int EndCommands()
    {
        return isolator.WithEngine([](DeviceEngine& engine) { return static_cast<AlderFamily*>(engine.Family())->EndCommands(); });
    }

    void Picture(const char* name)
    {
        const QString folder = BinaryDir() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        QThread::msleep(500);  // the program paints what the last step did
        EXPECT_TRUE(screen.Screenshot(folder + QLatin1Char('/') + QLatin1String(name)));
    }

    QString Messages()
    {
        QFile log(program.MessageLog());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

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

    ProgramRun program;
    VirtualScreen screen;
    TestStation station;
    quint16 programPort = FreeUdpPort();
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
    EXPECT_EQ(Messages(), QString());
}
