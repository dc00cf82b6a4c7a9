// What verification after download costs: a complete Maple download (three pages and the
// type K reference tables, against the simulated device paced at the model's line speed,
// 9600 baud) timed without and with every written value read back. Each read-back is one
// more transaction of the same size, and the table words are not read back, so the ratio
// of the two times should stay close to 1 + reads / writes; the last line prints both.
//
//   bench_verify [--fast-replies] [folder holding the demo's ConfigFile, default: demo]

#include "BenchApplication.h"
#include "MapleRig.h"
#include "ReplyModes.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

struct Timed {
    double ms = 0;
    int transactions = 0;
    bool ok = false;
};

Timed Time(MapleRig& rig, const std::function<bool()>& phase)
{
    const int before = rig.Requests();
    QElapsedTimer clock;
    clock.start();
    Timed timed;
    timed.ok = phase();
    timed.ms = clock.nsecsElapsed() / 1e6;
    timed.transactions = rig.Requests() - before;
    return timed;
}

void Print(const char* mode, const char* what, const Timed& timed)
{
    std::printf("%s: %-32s %4d transactions  %8.0f ms%s\n", mode, what, timed.transactions, timed.ms,
                timed.ok ? "" : "  FAILED");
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
    if (!rig.Upload())
        return 1;
    for (bool fastReplies : modes) {
        rig.SetFastReplies(fastReplies);
        const char* mode = ReplyModeName(fastReplies);
        const Timed plain = Time(rig, [&] { return rig.Download(); });
        Print(mode, "download", plain);
        DownloadReport report;
        const Timed verified = Time(rig, [&] { return rig.DownloadVerified(report); });
        Print(mode, "download with verification", verified);
        if (!plain.ok || !verified.ok)
            return 1;
        const int reads = verified.transactions - plain.transactions;
        std::printf("%s: %d parameters verified, %d writes, %d reads back; time ratio %.3f, expected about "
                    "1 + reads/writes = %.3f\n",
                    mode, report.verified, plain.transactions, reads, verified.ms / plain.ms,
                    1.0 + double(reads) / plain.transactions);
    }
    return 0;
}
