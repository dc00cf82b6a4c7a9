// A complete configuration of a Maple thermocouple isolator (the demo's MPL-T11L, type K)
// against the simulated device at the line speed of the model's serial port type: every
// parameter of the three pages uploaded, then every parameter and the type K reference
// tables downloaded. n transactions cannot take less than n x (wire time of 14 bytes +
// 30 ms); the ratio to that floor is what the pages, the communication manager and the
// event loop add.
//
//   bench_maple [folder holding the demo's ConfigFile, default: demo]

#include "MapleRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>
#include <functional>

namespace {

// Runs one phase and prints its figures; false when the phase failed.
bool Measure(MapleRig& rig, const char* name, const std::function<bool()>& phase)
{
    const int before = rig.Requests();
    QElapsedTimer clock;
    clock.start();
    const bool ok = phase();
    const double ms = clock.nsecsElapsed() / 1e6;
    const int transactions = rig.Requests() - before;
    const double floorMs = rig.FloorMs(transactions);
    std::printf("%-42s %4d transactions  %8.0f ms  floor %8.0f ms  (%.2f ms wire + %.0f ms each)  ratio %.3f%s\n", name,
                transactions, ms, floorMs, rig.TransactionWireMs(), MapleRig::kSilenceMs,
                transactions ? ms / floorMs : 0.0, ok ? "" : "  FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.*=false"));

    MapleRig rig;
    if (!rig.Connect(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo")))
        return 1;
    std::printf("%s\n", qPrintable(rig.Description()));
    if (!Measure(rig, "upload, three pages", [&] { return rig.Upload(); }))
        return 1;
    const QByteArray downloadName = QStringLiteral("download, three pages + %1 table words").arg(rig.TableWords()).toUtf8();
    return Measure(rig, downloadName.constData(), [&] { return rig.Download(); }) ? 0 : 1;
}
