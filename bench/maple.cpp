// A complete configuration of a Maple thermocouple isolator (the demo's MPL-T11L, type K)
// against the simulated device at the line speed of the model's serial port type: every
// parameter of the three pages uploaded, then every parameter and the type K reference
// tables downloaded. n transactions cannot take less than n x (wire time of 14 bytes +
// 30 ms); the ratio to that floor is what the pages, the communication manager and the
// event loop add. With fast reply detection the 30 ms go; the ratio to the wire time alone
// shows what is left, and the last line compares the two downloads (goal: fast at most half).
//
//   bench_maple [--fast-replies] [folder holding the demo's ConfigFile, default: demo]
//   (both reply detections unless --fast-replies asks for the fast one only)

#include "BenchApplication.h"
#include "MapleRig.h"
#include "ReplyModes.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs one phase and prints its figures; false when the phase failed. ms: how long it took.
bool Measure(MapleRig& rig, const QByteArray& name, const std::function<bool()>& phase, double& ms)
{
    const int before = rig.Requests();
    QElapsedTimer clock;
    clock.start();
    const bool ok = phase();
    ms = clock.nsecsElapsed() / 1e6;
    const int transactions = rig.Requests() - before;
    const double floorMs = rig.FloorMs(transactions);
    const double wireMs = transactions * rig.TransactionWireMs();
    std::printf("%-58s %4d transactions  %8.0f ms  floor %8.0f ms  (%.2f ms wire + %.0f ms each)  ratio %.3f, "
                "to wire %.3f%s\n",
                name.constData(), transactions, ms, floorMs, rig.TransactionWireMs(), MapleRig::kSilenceMs,
                transactions ? ms / floorMs : 0.0, transactions ? ms / wireMs : 0.0, ok ? "" : "  FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);

    QStringList arguments = app.arguments();
    const std::vector<bool> modes = ReplyModes(arguments);
    MapleRig rig;
    if (!rig.Connect(arguments.value(1, QStringLiteral("demo"))))
        return 1;
    std::vector<double> downloadMs;
    for (bool fastReplies : modes) {
        rig.SetFastReplies(fastReplies);
        const QString mode = QString::fromLatin1(ReplyModeName(fastReplies));
        double ms = 0;
        if (!Measure(rig, QStringLiteral("%1: upload, three pages").arg(mode).toUtf8(), [&] { return rig.Upload(); }, ms))
            return 1;
        const QString download = QStringLiteral("%1: download, three pages + %2 table words").arg(mode).arg(rig.TableWords());
        if (!Measure(rig, download.toUtf8(), [&] { return rig.Download(); }, ms))
            return 1;
        downloadMs.push_back(ms);
    }
    if (downloadMs.size() == 2)
        std::printf("download with fast replies / by silence: %.3f (goal: at most 0.5)\n", downloadMs[1] / downloadMs[0]);
    return 0;
}
