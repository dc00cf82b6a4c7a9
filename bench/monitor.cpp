// One polling pass of the monitor value pages with every read-back value ticked, against
// the simulated device paced at 9600 baud: the Maple page of a two-channel thermocouple
// isolator and the Cedar page of a thermocouple transmitter. A pass of n transactions
// cannot take less than n x (wire time of request and reply + 30 ms of silence); the ratio
// to that floor is what the page, the communication manager and the event loop add. The
// page polls once a second, from the end of one pass to the start of the next: the last
// column says whether a pass fits that period.
//
//   bench_monitor [folder holding the demo's ConfigFile, default: demo]

#include "BenchApplication.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CedarFamily.h"
#include "CedarFrame.h"
#include "CedarPersonality.h"
#include "ConfigSetLoader.h"
#include "DemoModel.h"
#include "DeviceEngine.h"
#include "MapleFamily.h"
#include "MonitCedarValueDlg.h"
#include "MonitMapleValueDlg.h"
#include "RegularFrame.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kBaudRate = 9600;
constexpr int kPort = 1;
constexpr double kBitsPerByte = 10.0;
constexpr double kSilenceMs = 30.0;
constexpr double kPollPeriodMs = 1000.0;

bool UseModel(const QString& name)
{
    if (UseDemoModel(name))
        return true;
    std::printf("the demo has no model %s\n", qPrintable(name));
    return false;
}

struct Rig {
    const char* name;
    std::function<std::unique_ptr<DeviceEngine>()> device;
    int frameBytes;
    std::function<MyMoniValueDlgST*(CCommManager*, QWidget*)> page;
};

// Polls once with every read-back value ticked; false when the pass failed.
bool MeasurePass(const Rig& rig, const QString& ports)
{
    SimulatedLine line(rig.device(), LineTiming(kBaudRate, true, 0));
    CCommManager manager;
    if (!line.LinkAsPort(ports, kPort)
        || !manager.OpenPort(kPort, QStringLiteral("COM1"), kBaudRate, QStringLiteral("N"), 8, 1)) {
        std::printf("cannot open the simulated port: %s\n", qPrintable(line.ErrorString()));
        return false;
    }
    QWidget workspace;
    MyMoniValueDlgST* page = rig.page(&manager, &workspace);
    page->CheckVariables(page->variablesInfo, true);
    const auto requests = [&line] {
        return line.WithEngine([](DeviceEngine& engine) { return static_cast<DeclaredFamily*>(engine.Family())->Requests(); });
    };
    const int before = requests();
    QElapsedTimer clock;
    clock.start();
    page->UploadVariables();
    const double ms = clock.nsecsElapsed() / 1e6;
    const int transactions = requests() - before;
    bool allRead = true;
    for (const CConfigObjProcess* variable : std::as_const(page->variablesInfo.variables))
        allRead = allRead && variable->IsTicked();
    const double wireMs = 2 * rig.frameBytes * kBitsPerByte * 1000.0 / kBaudRate;
    const double floorMs = transactions * (wireMs + kSilenceMs);
    std::printf("%-34s %2d values %3d transactions  %6.0f ms  floor %6.0f ms  (%.2f ms wire + %.0f ms each)  ratio %.3f"
                "  %s the %.0f ms period%s\n",
                rig.name, static_cast<int>(page->variablesInfo.variables.size()), transactions, ms, floorMs, wireMs,
                kSilenceMs, transactions ? ms / floorMs : 0.0, ms <= kPollPeriodMs ? "fits" : "exceeds", kPollPeriodMs,
                allRead ? "" : "  FAILED");
    manager.ClosePort();
    return allRead;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);

    const QString demo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo");
    if (const auto failure = ConfigSetLoader(demo).Load()) {
        std::printf("cannot read the demo installation in %s: %s\n", qPrintable(demo), qPrintable(failure->detail));
        return 1;
    }
    QTemporaryDir ports;
    qputenv("TESSEL_PORT_DIR", ports.path().toLocal8Bit());

    const Rig maple{"Maple 2In2Out TC (MPL-U22 as TC)",
                    [] {
                        auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
                        engine->SetFamily(std::make_unique<MapleFamily>(MapleFamily::kTwoInTwoOut));
                        return engine;
                    },
                    kRegularFrameSize,
                    [](CCommManager* manager, QWidget* parent) -> MyMoniValueDlgST* {
                        return new MonitMapleValueDlg(manager, parent);
                    }};
    const Rig cedar{"Cedar TC (CDR-T1)",
                    [] {
                        auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>());
                        engine->SetFamily(std::make_unique<CedarFamily>());
                        return engine;
                    },
                    kCedarFrameSize,
                    [](CCommManager* manager, QWidget* parent) -> MyMoniValueDlgST* {
                        return new MonitCedarValueDlg(manager, parent);
                    }};

    std::printf("one polling pass, every read-back value ticked, paced simulated line at %d baud\n", kBaudRate);
    if (!UseModel(QStringLiteral("MPL-U22")))
        return 1;
    ConfigData().currentModel.SMapleZorv.inputType = QStringLiteral("TC");
    bool ok = MeasurePass(maple, ports.path());
    if (!UseModel(QStringLiteral("CDR-T1")))
        return 1;
    ok = MeasurePass(cedar, ports.path()) && ok;
    qunsetenv("TESSEL_PORT_DIR");
    return ok ? 0 : 1;
}
