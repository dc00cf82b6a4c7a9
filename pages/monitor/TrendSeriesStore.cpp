#include "TrendSeriesStore.h"

#include <algorithm>
#include <cmath>

void TrendSeriesStore::Add(const MonitorPass& pass)
{
    if (!m_start)
        m_start = pass.time;
    m_latestSeconds = m_start->msecsTo(pass.time) / 1000.0;
    QList<Series> kept;
    for (const MonitorReading& reading : pass.readings) {
        auto found = std::find_if(m_series.begin(), m_series.end(),
                                  [&](const Series& series) { return series.key == reading.key; });
        Series series = found != m_series.end() ? std::move(*found) : Series{reading.key, {}, {}, {}};
        // The Larch pages learn a value's unit from the device: the latest one names the series.
        series.caption = reading.caption;
        series.unit = reading.unit;
        series.samples.emplace_back(m_latestSeconds, reading.value);
        while (!series.samples.empty() && series.samples.front().first < m_latestSeconds - m_windowSeconds)
            series.samples.pop_front();
        kept << std::move(series);
    }
    m_series = std::move(kept);
}

void TrendSeriesStore::Clear()
{
    m_series.clear();
    m_start.reset();
    m_latestSeconds = 0;
}

QList<QList<QPointF>> TrendSeriesStore::Segments(const Series& series, double windowSeconds, int maxPoints)
{
    const double slotSeconds = windowSeconds / std::max(1, maxPoints / 2);
    QList<QList<QPointF>> segments;
    QList<QPointF> run;
    // The slot being gathered: its first and extreme samples.
    std::optional<long long> slot;
    QPointF low, high;
    const auto closeSlot = [&] {
        if (!slot)
            return;
        if (low == high)
            run << low;
        else if (low.x() < high.x())
            run << low << high;
        else
            run << high << low;
        slot.reset();
    };
    const auto closeRun = [&] {
        closeSlot();
        if (!run.isEmpty())
            segments << run;
        run.clear();
    };
    for (const auto& [seconds, value] : series.samples) {
        if (!value) {
            closeRun();
            continue;
        }
        const auto index = static_cast<long long>(std::floor(seconds / slotSeconds));
        const QPointF point(seconds, *value);
        if (slot != index) {
            closeSlot();
            slot = index;
            low = high = point;
        } else if (point.y() < low.y()) {
            low = point;
        } else if (point.y() > high.y()) {
            high = point;
        }
    }
    closeRun();
    return segments;
}
