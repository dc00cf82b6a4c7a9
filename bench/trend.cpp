// The live trend of a monitor page. Drawing: ten read-back values polled once a second for
// an hour, shown over a one-hour window; per tick the time to add the pass to the series
// store, to hand the decimated lines to the chart, and to paint the chart (offscreen,
// 900 x 400). The poll period is 1000 ms: the ratio says how much of it a tick takes.
// Memory: an hour of passes with the default five-minute window; the samples kept (and
// the process's resident memory) must stop growing once the window is full.
//
//   bench_trend

#include "TrendChart.h"
#include "TrendSeriesStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kSeries = 10;
constexpr int kHourSeconds = 3600;
constexpr double kPollPeriodMs = 1000.0;
const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'800'000'000);

MonitorPass PassAt(int second)
{
    MonitorPass pass{kStart.addSecs(second), {}};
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

void MeasureDrawing()
{
    TrendSeriesStore store(kHourSeconds);
    TrendChart chart;
    chart.resize(900, 400);
    QPixmap canvas;
    for (int second = 0; second < kHourSeconds - 60; ++second)
        store.Add(PassAt(second));
    chart.Show(store);
    canvas = chart.grab();
    double addMs = 0, showMs = 0, paintMs = 0;
    constexpr int kTicks = 60;
    QElapsedTimer timer;
    for (int second = kHourSeconds - kTicks; second < kHourSeconds; ++second) {
        timer.start();
        store.Add(PassAt(second));
        addMs += timer.nsecsElapsed() / 1e6;
        timer.start();
        chart.Show(store);
        showMs += timer.nsecsElapsed() / 1e6;
        timer.start();
        canvas = chart.grab();
        paintMs += timer.nsecsElapsed() / 1e6;
    }
    const double tickMs = (addMs + showMs + paintMs) / kTicks;
    std::printf("drawing: %d series, %d s shown, %zu samples kept, %d points drawn per series at most\n", kSeries,
                kHourSeconds, SamplesKept(store), TrendChart::kMaxPointsPerSeries);
    std::printf("  per tick: add %.3f ms, lines %.3f ms, paint %.3f ms, total %.3f ms = %.4f of the %.0f ms poll period\n",
                addMs / kTicks, showMs / kTicks, paintMs / kTicks, tickMs, tickMs / kPollPeriodMs, kPollPeriodMs);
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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    MeasureDrawing();
    MeasureMemory();
    return 0;
}
