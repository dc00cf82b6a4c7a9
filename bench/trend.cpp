// The live trend of a monitor page. Drawing: ten read-back values polled once a second for
// an hour, shown over a one-hour window in a chart of 900 x 400 on the screen (offscreen);
// per tick the time to add the pass to the series store, to hand the decimated lines to
// the chart, and to repaint what changed as the page's event loop does; the mean, the
// median, the 95th percentile and the slowest tick, and the share of the chart repainted.
// A full repaint of the chart (as after a resize, a step of the window or a new value
// range) is measured on its own. The poll period is 1000 ms: the ratio says how much of it
// a tick takes.
// Memory: an hour of passes with the default five-minute window; the samples kept (and
// the process's resident memory) must stop growing once the window is full.
//
//   bench_trend

#include "BenchApplication.h"
#include "TrendChart.h"
#include "TrendSeriesStore.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QFile>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSeries = 10;
constexpr int kHourSeconds = 3600;
constexpr double kPollPeriodMs = 1000.0;
const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'800'000'000);

MonitorPass PassAt(int second)
{
    MonitorPass pass{kStart.addSecs(second), {}, {}};
    for (int i = 0; i < kSeries; ++i) {
        const QString key = QStringLiteral("Value%1").arg(i);
        // A slow wave with noise, and a failed read now and then: gaps break the lines.
        const double value = 10 * i + std::sin(second / (30.0 + i)) * 5 + ((second * 7919 + i) % 13) * 0.01;
        const bool gap = (second + i * 97) % 600 == 0;
        pass.readings << MonitorReading{key, key, QStringLiteral("mA"), QString(), gap ? std::nullopt : std::optional(value)};
    }
    return pass;
}

long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

size_t SamplesKept(const TrendSeriesStore& store)
{
    size_t samples = 0;
    for (const auto& series : store.AllSeries())
        samples += series.samples.size();
    return samples;
}

// Counts what the chart's viewport repaints.
class PaintCounter : public QObject {
public:
    qint64 pixels = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

void MeasureDrawing()
{
    // Past the first hour, so that the window scrolls.
    constexpr int kFirstTick = kHourSeconds + 600;
    constexpr int kTicks = 300;
    TrendSeriesStore store(kHourSeconds);
    TrendChart chart;
    chart.resize(900, 400);
    chart.show();
    // The chart laid out and a minute of ticks drawn before the measured ones, so that the
    // first of them pays for nothing that happens once.
    constexpr int kWarmUpTicks = 60;
    for (int second = 0; second < kFirstTick; ++second) {
        store.Add(PassAt(second));
        if (second >= kFirstTick - kWarmUpTicks) {
            chart.Show(store);
            QApplication::processEvents();
        }
    }
    PaintCounter counter;
    chart.viewport()->installEventFilter(&counter);
    double addMs = 0, showMs = 0, paintMs = 0;
    std::vector<double> tickMs;
    QElapsedTimer timer;
    for (int second = kFirstTick; second < kFirstTick + kTicks; ++second) {
        timer.start();
        store.Add(PassAt(second));
        const double add = timer.nsecsElapsed() / 1e6;
        timer.start();
        chart.Show(store);
        const double show = timer.nsecsElapsed() / 1e6;
        timer.start();
        // A changed axis is laid out in a later round of the event loop.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        const double paint = timer.nsecsElapsed() / 1e6;
        addMs += add;
        showMs += show;
        paintMs += paint;
        tickMs.push_back(add + show + paint);
    }
    const double meanMs = (addMs + showMs + paintMs) / kTicks;
    std::sort(tickMs.begin(), tickMs.end());
    const double viewportPixels = double(chart.viewport()->width()) * chart.viewport()->height();
    std::printf("drawing: %d series, %d s shown, %zu samples kept, 900 x 400 chart\n", kSeries, kHourSeconds,
                SamplesKept(store));
    std::printf("  per tick: add %.3f ms, lines %.3f ms, repaint %.3f ms, total %.3f ms = %.4f of the %.0f ms poll period\n",
                addMs / kTicks, showMs / kTicks, paintMs / kTicks, meanMs, meanMs / kPollPeriodMs, kPollPeriodMs);
    std::printf("  ticks: median %.3f ms, 95th percentile %.3f ms, slowest %.3f ms; %d repaints in %d ticks, %.1f %% of "
                "the chart each on average\n",
                tickMs[kTicks / 2], tickMs[kTicks * 95 / 100], tickMs.back(),
                counter.paints, kTicks, counter.paints ? 100.0 * counter.pixels / counter.paints / viewportPixels : 0.0);
    constexpr int kFullRepaints = 20;
    QPixmap canvas;
    timer.start();
    for (int i = 0; i < kFullRepaints; ++i)
        canvas = chart.grab();
    std::printf("  full repaint %.3f ms\n", timer.nsecsElapsed() / 1e6 / kFullRepaints);
}

void MeasureMemory()
{
    TrendSeriesStore store;
    TrendChart chart;
    std::printf("memory: %d series polled once a second, %.0f s window\n", kSeries, store.WindowSeconds());
    std::printf("  %8s %10s %10s\n", "minute", "samples", "RSS kB");
    for (int second = 0; second <= kHourSeconds; ++second) {
        store.Add(PassAt(second));
        if (second % 60 == 0)
            chart.Show(store);
        if (second % 600 == 0)
            std::printf("  %8d %10zu %10ld\n", second / 60, SamplesKept(store), ResidentKilobytes());
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    MeasureDrawing();
    MeasureMemory();
    return 0;
}
