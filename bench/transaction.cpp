// Time per device transaction against the device simulator pacing its line like a real
// one: it answers only after the request's wire time and sends its reply at the baud rate
// (10 bits a byte). A transaction cannot be shorter than request + reply wire time + the
// 30 ms of silence that ends the reply; the ratio to that floor is the manager's overhead.
// With fast reply detection the silence goes: the ratio to the wire time alone shows what
// is left (goal at 9600 baud: at most 1.3).
//
// Every case runs with the line traffic window closed and open (shown, listening, taking
// every frame in): the ratios of the two must stay within the noise of each other.
//
//   bench_transaction [--fast-replies] [transactions per case, default 50]
//   (both reply detections unless --fast-replies asks for the fast one only)

#include "BenchApplication.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CedarFrame.h"
#include "CedarPersonality.h"
#include "CrtNumber.h"
#include "LineTrafficDlg.h"
#include "DeviceEngine.h"
#include "RegularFrame.h"
#include "RegularPersonality.h"
#include "ReplyModes.h"
#include "SimulatedLine.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kPort = 1;
constexpr int kSilenceMs = 30;

struct Case {
    const char* name;
    int frameSize;  // request and reply have the same size in both protocols
    std::function<std::unique_ptr<DevicePersonality>()> personality;
    std::function<void(RegisterMemory&)> fill;
    std::function<bool(CCommManager&)> transaction;
};

void Run(const Case& c, int baud, bool fastReplies, bool trafficWindow, int count, const QString& folder)
{
    std::unique_ptr<LineTrafficDlg> window;
    if (trafficWindow) {
        window = std::make_unique<LineTrafficDlg>();
        window->show();
    }
    auto engine = std::make_unique<DeviceEngine>(c.personality());
    c.fill(engine->Memory());
    SimulatedLine line(std::move(engine), LineTiming(baud));
    CCommManager manager;
    if (!line.LinkAsPort(folder, kPort) || !manager.OpenPort(kPort, QStringLiteral("COM1"), baud, QStringLiteral("N"), 8, 1)) {
        std::printf("cannot open the simulated port: %s\n", qPrintable(line.ErrorString()));
        return;
    }
    manager.SetFastReplies(fastReplies);
    c.transaction(manager);  // warm-up
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    for (int i = 0; i < count; ++i)
        failures += c.transaction(manager) ? 0 : 1;
    const double meanMs = clock.nsecsElapsed() / 1e6 / count;
    const double byteMs = 10'000.0 / baud;
    const double frameMs = c.frameSize * byteMs;
    const double wireMs = 2 * frameMs;
    std::printf("%-18s %6d baud  %-12s %-14s %4d x  mean %7.2f ms  wire %6.2f ms (request %5.2f, reply %5.2f)  "
                "ratio to wire + silence %.3f, to wire %.3f  failures %d  rows taken %lld\n",
                c.name, baud, ReplyModeName(fastReplies), trafficWindow ? "traffic shown" : "traffic closed",
                count, meanMs, wireMs, frameMs, frameMs,
                meanMs / (wireMs + kSilenceMs), meanMs / wireMs, failures,
                window ? static_cast<long long>(window->Recorder().Ring().Size()) : 0LL);
    manager.ClosePort();
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const std::vector<bool> modes = ReplyModes(arguments);
    const int count = arguments.size() > 1 ? std::max(1, CrtToLong(arguments[1])) : 50;

    QTemporaryDir folder;
    qputenv("TESSEL_PORT_DIR", folder.path().toLocal8Bit());
    ConfigData().currentModel.seiralPortType = QStringLiteral("COMforCedar");

    const Case cases[] = {
        {"ReadRegularParam", kRegularFrameSize, [] { return std::make_unique<RegularPersonality>(); },
         [](RegisterMemory& memory) { memory.SetCell(0x0102, 0x1234); },
         [](CCommManager& m) { int value = 0; return m.ReadRegularParam(0x0102, 2, value) && value == 0x1234; }},
        {"ReadCedarFloat", kCedarFrameSize, [] { return std::make_unique<CedarPersonality>(); },
         [](RegisterMemory& memory) { memory.Write(52, 4, 0x3F800000); },
         [](CCommManager& m) { float value = 0; return m.ReadCedarFloat(52, 32, value) && value == 1.0f; }},
    };
    std::printf("goal: by silence, ratio measured / (wire time + %d ms) below 1.10; with fast replies, ratio to the "
                "wire time at 9600 baud at most 1.30\n",
                kSilenceMs);
    for (int baud : {9600, 115200}) {
        for (const Case& c : cases) {
            for (bool fastReplies : modes) {
                for (bool trafficWindow : {false, true})
                    Run(c, baud, fastReplies, trafficWindow, count, folder.path());
            }
        }
    }
    return 0;
}
