#include "DeviceEngine.h"
#include "LocalEntryFile.h"
#include "MapleFamily.h"
#include "ProgramRun.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"
#include "TestPaths.h"
#include "VirtualScreen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int kStartTimeoutMs = 60000;  // the splash alone takes three seconds
constexpr int kPollTimeoutMs = 10000;

// The program's log until it holds `text` (at most timeoutMs); false when it never does.
bool WaitForLog(ProgramRun& run, QString& log, const QString& text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!log.contains(text)) {
        if (deadline.hasExpired() || run.Process().state() != QProcess::Running)
            return false;
        run.Process().waitForReadyRead(200);
        log += QString::fromUtf8(run.Process().readAll());
    }
    return true;
}

} // namespace

// The demo's Maple isolator (MPL-R11) on a virtual screen, watched on the monitor page as
// a station that shows live values: the three ticked values are read once a second, and
// what the device measures next shows on the next pass.
TEST(MonitorProgram, MaplePagePollsTheTickedValuesAndFollowsTheDevice)
{
    ProgramRun run;
    ASSERT_TRUE(run.Ready());
    VirtualScreen screen;
    ASSERT_TRUE(screen.IsRunning());
    LocalEntryRecord entry;
    entry.nameOfSeries = QStringLiteral("Maple 温度隔离器");
    entry.nameOfModel = QStringLiteral("MPL-R11");
    entry.nrComForInstrument = 1;
    entry.extendIP = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(WriteLocalEntry(run.Dir() + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml"), entry));

    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<MapleFamily>());
    SimulatedLine device(std::move(engine), LineTiming(9600, true));
    ASSERT_TRUE(device.LinkAsPort(run.Dir() + QStringLiteral("/ports"), 1)) << device.ErrorString().toStdString();

    qputenv("QT_LOGGING_RULES", "tessel.*.debug=false;tessel.params.debug=true;tessel.app.info=true");
    run.Start({QStringLiteral("--start"), QStringLiteral("--monitor"),
               QStringLiteral("GetValuePVCH1,GetValueOutCH1,GetValueRTDCH1")},
              screen.Display());
    qunsetenv("QT_LOGGING_RULES");

    QString log;
    ASSERT_TRUE(WaitForLog(run, log, QStringLiteral("communication started"), kStartTimeoutMs)) << log.toStdString();
    for (const char* shown : {"read back GetValuePVCH1 = 25.00", "read back GetValueOutCH1 = 8.000",
                              "read back GetValueRTDCH1 = 109.730"})
        EXPECT_TRUE(WaitForLog(run, log, QString::fromLatin1(shown), kPollTimeoutMs)) << shown << "\n" << log.toStdString();

    // The sensor warms up to 50 ℃: 119.40 Ω, 12 mA over 0 to 100 ℃.
    device.WithEngine([](DeviceEngine& engine) {
        engine.Memory().SetCell(364, 24064);  // (1 x 65536 + 24064) / 256 - 300 = 50
        engine.Memory().SetCell(386, 12000);
        engine.Memory().SetCell(378, 11940);
    });
    for (const char* shown : {"read back GetValuePVCH1 = 50.00", "read back GetValueOutCH1 = 12.000",
                              "read back GetValueRTDCH1 = 119.400"})
        EXPECT_TRUE(WaitForLog(run, log, QString::fromLatin1(shown), kPollTimeoutMs)) << shown << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("GetValueMVCH1"))) << "an RTD model has no millivolts";

    QThread::msleep(1500);  // one more pass, painted
    const QString folder = BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(screen.Screenshot(folder + QStringLiteral("/monitor-maple.png")));
    EXPECT_FALSE(QFile::exists(run.MessageLog())) << "no message expected";
}
