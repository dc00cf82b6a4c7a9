#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "DeviceEngine.h"
#include "MeterPersonality.h"
#include "ProgramRun.h"
#include "QtPrinters.h"
#include "SimulatedLine.h"
#include "StationRun.h"
#include "TestStation.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<SimulatedLine> CedarTransmitter()
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>(ReleaseMode::Factory));
    engine->SetFamily(std::make_unique<CedarFamily>());
    return std::make_unique<SimulatedLine>(std::move(engine), LineTiming(19200, false));
}

std::unique_ptr<SimulatedLine> Multimeter(double reading)
{
    auto meter = std::make_unique<MeterPersonality>();
    meter->SetReading(reading);
    return std::make_unique<SimulatedLine>(std::make_unique<DeviceEngine>(std::move(meter)), LineTiming(9600, false));
}

// The unattended Cedar station: the program's installation remembers CDR-R1 with the
// transmitter on COM1, the multimeter (showing `reading`) on COM2 and this test station.
struct CedarStation {
    explicit CedarStation(double reading) : meter(Multimeter(reading)) {}
    bool Ready()
    {
        const QString ports = run.Dir() + QStringLiteral("/ports");
        return run.Ready() && transmitter->LinkAsPort(ports, 1) && meter->LinkAsPort(ports, 2)
               && RememberChoice(run.Dir(), QStringLiteral("Cedar 安全温度变送器"), QStringLiteral("CDR-R1"), programPort,
                                 station.Port());
    }

    ProgramRun run;
    std::unique_ptr<SimulatedLine> transmitter = CedarTransmitter();
    std::unique_ptr<SimulatedLine> meter;
    TestStation station;
    const quint16 programPort = FreeUdpPort();
};

} // namespace

// The factory story: an unattended station starts the program on the Cedar model with
// the multimeter tested and the remote control running, and the test station reads a
// parameter and a multimeter reading for a calibration point over UDP.
TEST(FactoryStation, TestStationDrivesConfigurationAndCalibrationOverUdp)
{
    CedarStation bench(1.2345);
    ASSERT_TRUE(bench.Ready());
    ProgramRun& run = bench.run;
    TestStation& station = bench.station;
    const quint16 programPort = bench.programPort;
    run.Start({QStringLiteral("--start"), QStringLiteral("--meter-test"), QStringLiteral("--udp-console")});

    const QString upload = station.Ask(
        "<Step><CommandStr>read upper</CommandStr><region>Config</region><actionCommand>UploadToData</actionCommand>"
        "<targetObject>TemUpper</targetObject></Step>",
        programPort, 60000);
    EXPECT_EQ(ReplyElement(upload, QStringLiteral("statusCode")), QStringLiteral("2")) << upload.toStdString();
    EXPECT_EQ(ReplyElement(upload, QStringLiteral("valueSend")), QStringLiteral("100.00"));
    EXPECT_EQ(ReplyElement(upload, QStringLiteral("nameOfModel")), QString());

    const QString reading = station.Ask(
        "<Step><region>SettingCalibrate</region><actionCommand>ReadMuiltimeterToData</actionCommand>"
        "<targetObject>Cali20mA</targetObject></Step>",
        programPort, 20000);
    EXPECT_EQ(ReplyElement(reading, QStringLiteral("statusCode")), QStringLiteral("2")) << reading.toStdString();
    EXPECT_EQ(ReplyElement(reading, QStringLiteral("valueSend")), QStringLiteral("12.345000"));
    EXPECT_EQ(ReplyElement(reading, QStringLiteral("CommandStr")), QStringLiteral("read upper"))
        << "fields a command leaves out come from the command before";

    QFile log(run.MessageLog());
    if (log.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "unexpected messages: " << log.readAll().toStdString();
}

// Nothing the test station sends makes an unattended program wait on a person: an unreadable
// command is passed over, a pause beyond an hour and a step that fails are answered with
// their codes at once, and no message box comes up.
TEST(FactoryStation, NothingTheStationSendsWaitsOnAPerson)
{
    CedarStation bench(1.0);
    ASSERT_TRUE(bench.Ready());
    ProgramRun& run = bench.run;
    TestStation& station = bench.station;
    const quint16 programPort = bench.programPort;
    run.Start({QStringLiteral("--start"), QStringLiteral("--udp-console")});
    const QString first = station.Ask(Command("Null", "ShowWindow", "ConfigDlg"), programPort, kStartTimeoutMs);
    ASSERT_EQ(ReplyElement(first, QStringLiteral("statusCode")), QStringLiteral("1")) << first.toStdString();

    EXPECT_TRUE(station.Ask("<Step><CommandStr>broken", programPort, 1000).isEmpty());
    struct Case {
        QByteArray command;
        const char* code;
    };
    const Case cases[] = {
        {Command("Null", "Wait", "", "99999999"), "13"},
        {Command("Null", "ThreadSleep", "", "3600001"), "13"},
        {Command("Config", "UploadToData", "NoSuchKey"), "6"},
        {Command("Null", "ShowWindow", "ConfigDlg"), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const QString reply = station.Ask(c.command, programPort, 5000);
        EXPECT_EQ(ReplyElement(reply, QStringLiteral("statusCode")), QString::fromLatin1(c.code)) << reply.toStdString();
    }
    EXPECT_TRUE(MessagesOf(run).isEmpty()) << MessagesOf(run).toStdString();
}
