// How live the window stays while the device link is busy. During a whole Maple download
// with reference tables (the demo's MPL-T11L at its port type's 9600 baud, against the
// simulated device pacing its line like a real one), a 10 ms timer on the GUI thread
// records how late each of its ticks comes. Every transaction waits in a nested event loop,
// so nothing should hold the thread for long: the goal is a 99th percentile and a maximum
// below 50 ms. The transaction ratio (mean transaction time over wire time + 30 ms of
// silence, as bench_transaction prints it) shows what the waiting costs the link.
//
//   bench_responsiveness [folder holding the demo's ConfigFile, default: demo]

#include "BenchApplication.h"
#include "MapleRig.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTickMs = 10;
constexpr double kGoalMs = 50.0;

// A timer re-armed at every tick: a tick's lateness is how long after its due time it ran,
// that is how long the thread was busy with something else.
class LatenessProbe {
public:
    LatenessProbe()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_latenessMs.push_back((m_clock.nsecsElapsed() - m_dueNs) / 1e6);
            Arm();
        });
    }

    void Start()
    {
        m_clock.start();
        Arm();
    }
    void Stop() { m_timer.stop(); }

    qsizetype Ticks() const { return m_latenessMs.size(); }
    // The lateness that this share of the ticks did not exceed (1.0: the largest).
    double Percentile(double share) const
    {
        if (m_latenessMs.empty())
            return 0.0;
        std::vector<double> sorted = m_latenessMs;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
    }

private:
    void Arm()
    {
        m_dueNs = m_clock.nsecsElapsed() + qint64(kTickMs) * 1'000'000;
        m_timer.start(kTickMs);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_dueNs = 0;
    std::vector<double> m_latenessMs;
};

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);

    MapleRig rig;
    if (!rig.Connect(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo")))
        return 1;
    if (!rig.Upload()) {
        std::printf("the upload before the download failed\n");
        return 1;
    }

    LatenessProbe probe;
    const int before = rig.Requests();
    QElapsedTimer clock;
    clock.start();
    probe.Start();
    const bool downloaded = rig.Download();
    probe.Stop();
    const double ms = clock.nsecsElapsed() / 1e6;
    const int transactions = rig.Requests() - before;

    const double meanMs = transactions ? ms / transactions : 0.0;
    std::printf("download, three pages + %d table words: %d transactions in %.0f ms, mean %.2f ms, "
                "wire %.2f ms + %.0f ms silence, transaction ratio %.3f%s\n",
                rig.TableWords(), transactions, ms, meanMs, rig.TransactionWireMs(), MapleRig::kSilenceMs,
                transactions ? ms / rig.FloorMs(transactions) : 0.0, downloaded ? "" : "  FAILED");
    std::printf("GUI timer every %d ms: %lld ticks, lateness median %.2f ms, 99th percentile %.2f ms, "
                "maximum %.2f ms (goal: below %.0f ms)\n",
                kTickMs, static_cast<long long>(probe.Ticks()), probe.Percentile(0.5), probe.Percentile(0.99),
                probe.Percentile(1.0), kGoalMs);
    return downloaded ? 0 : 1;
}
