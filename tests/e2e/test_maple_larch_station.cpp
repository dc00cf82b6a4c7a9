/*
 * Runs the real program against a simulated device once per case and drives it from a test station
 * over UDP. Device builds the simulated line, Step builds the XML command the station sends, and
 * Memory reads the device's cells afterwards. Each case writes the local entry before the program
 * starts, because that file names the series, model, COM port and UDP ports the program starts
 * with. The station then shows the setting page, measures the point, saves it and reads a value
 * back; the device's memory, a screenshot and an empty message log close the case.
 */
#include "CedarPersonality.h"
#include "DeviceEngine.h"
#include "LarchFamily.h"
#include "LocalEntryFile.h"
#include "MapleFamily.h"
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

#include <bit>
#include <functional>
#include <memory>

namespace {

// The family is set while the engine is still held here; once the line owns the engine, it is
// reached only through WithEngine.
std::unique_ptr<SimulatedLine> Device(std::unique_ptr<DevicePersonality> personality, std::unique_ptr<DeviceFamily> family,
                                      int baud)
{
    auto engine = std::make_unique<DeviceEngine>(std::move(personality));
    engine->SetFamily(std::move(family));
    return std::make_unique<SimulatedLine>(std::move(engine), LineTiming(baud, false));
}

// The arguments are pasted into the element text as they are, and valueRecv is always sent empty.
QByteArray Step(const char* region, const char* action, const char* target)
{
    return QByteArray("<Step><region>") + region + "</region><actionCommand>" + action + "</actionCommand><targetObject>"
           + target + "</targetObject><valueRecv></valueRecv></Step>";
}

// Reads `cells` consecutive cells starting at `address` as one 32-bit value; the Larch case reads
// four cells and reinterprets them as a float.
uint32_t Memory(SimulatedLine& line, uint16_t address, int cells)
{
    return line.WithEngine([&](DeviceEngine& engine) { return engine.Memory().Read(address, cells); });
}

} // namespace

// The factory station calibrates one input point of a Maple isolator and one of a Larch
// transmitter over UDP, saves it and reads a value back; the devices hold the stored values
// and their measuring settings as before. A picture of each calibration page is taken.
TEST(MapleLarchStation, TestStationCalibratesAndSavesAnInputPoint)
{
    struct Case {
        const char* series;
        const char* model;
        std::function<std::unique_ptr<SimulatedLine>()> device;
        const char* point;
        const char* measured;
        const char* readBack;
        const char* readBackValue;
        std::function<void(SimulatedLine&)> checkDevice;
        const char* screenshot;
    };
    const Case cases[] = {
        {"Maple 温度隔离器", "MPL-R11",
         [] { return Device(std::make_unique<RegularPersonality>(), std::make_unique<MapleFamily>(), 9600); },
         "CaliRtdCH1", "300.09", "GetValueOutCH1", "8.000",
         [](SimulatedLine& device) {
             EXPECT_EQ(Memory(device, 296, 1), 0u);  // 30009 hundredths: high part 0, low part 30009
             EXPECT_EQ(Memory(device, 298, 1), 30009u);
             // 24 << 8 | 1 is 24 × 256 + 1 = 6145.
             EXPECT_EQ(Memory(device, 272, 1), 24u << 8 | 1) << "the device measures with its Pt100 again";
         },
         "maple-calibration-page.png"},
        {"Larch 温度变送器", "LRC-U1",
         [] {
             return Device(std::make_unique<CedarPersonality>(ReleaseMode::Factory), std::make_unique<LarchFamily>(), 19200);
         },
         "CaliRtd", "1.001", "GetValueRtd", "109.730",
         [](SimulatedLine& device) {
             EXPECT_EQ(std::bit_cast<float>(Memory(device, 92, 4)), 1.001f);
             EXPECT_EQ(Memory(device, 2, 1), 0u) << "the input category is back";
         },
         "larch-calibration-page.png"},
    };
    // Each case gets its own program run, screen and station, so nothing carries over from the
    // previous model.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ProgramRun run;
        VirtualScreen screen;
        TestStation station;
        ASSERT_TRUE(run.Ready() && screen.IsRunning());
        auto device = c.device();
        // Port 1 matches nrComForInstrument below and is linked before the program starts.
        ASSERT_TRUE(device->LinkAsPort(run.Dir() + QStringLiteral("/ports"), 1)) << device->ErrorString().toStdString();
        LocalEntryRecord entry;
        entry.nameOfSeries = QString::fromUtf8(c.series);
        entry.nameOfModel = QString::fromLatin1(c.model);
        entry.nrComForInstrument = 1;
        entry.nrComForKeithley2000 = 2;
        entry.extendIP = QStringLiteral("127.0.0.1");
        // The program gets a free UDP port of its own, and extendPort points it at the station.
        entry.myPort = FreeUdpPort();
        entry.extendPort = station.Port();
        ASSERT_TRUE(WriteLocalEntry(run.Dir() + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml"), entry));
        run.Start({QStringLiteral("--start"), QStringLiteral("--udp-console")}, screen.Display());

        const auto ask = [&](const QByteArray& step, const char* field = "statusCode", int timeoutMs = 20000) {
            return ReplyElement(station.Ask(step, entry.myPort, timeoutMs), QString::fromLatin1(field));
        };
        // The first command gets 60 s because the program is still coming up; later ones use the
        // 20 s default.
        EXPECT_EQ(ask(Step("Null", "ShowWindow", "SettingDlg"), "statusCode", 60000), QStringLiteral("1"));
        EXPECT_EQ(ask(Step("SettingCalibrate", "CalibrateToData", c.point), "valueSend"), QString::fromLatin1(c.measured));
        EXPECT_EQ(ask(Step("SettingCalibrate", "SaveValueFromScreen", c.point)), QStringLiteral("1"));
        EXPECT_EQ(ask(Step("SettingGetValue", "GetValueToData", c.readBack), "valueSend"),
                  QString::fromLatin1(c.readBackValue));
        c.checkDevice(*device);

        QThread::msleep(500);
        const QString pictures = BinaryDir() + QStringLiteral("/screenshots");
        QDir().mkpath(pictures);
        EXPECT_TRUE(screen.Screenshot(pictures + QLatin1Char('/') + QString::fromLatin1(c.screenshot)));
        // The log exists only once the program has shown a message, so any log that opens fails
        // the case.
        QFile log(run.MessageLog());
        if (log.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "unexpected messages: " << log.readAll().toStdString();
    }
}
