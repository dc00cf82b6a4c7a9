/*
 * Keeps, per reading key, a window of samples timed in seconds since the first pass. Add rebuilds
 * the series list from each pass, so a key missing from a pass leaves the store. Segments reduces
 * a series to drawable runs, broken at gaps, with at most the lowest and highest sample per time
 * slot.
 */
#include "TrendSeriesStore.h"

#include <algorithm>

void TrendSeriesStore::Add(const MonitorPass& pass)
{
    if (!m_start)
        m_start = pass.time;
    m_latestSeconds = m_start->msecsTo(pass.time) / 1000.0;
    // The series list is rebuilt in the pass's order. Series absent from this pass are dropped,
    // and TrendChart::Follow then removes their legend entries.
    QList<Series> kept;
    for (const MonitorReading& reading : pass.readings) {
        auto found = std::find_if(m_series.begin(), m_series.end(),
                                  [&](const Series& series) { return series.key == reading.key; });
        Series series = found != m_series.end() ? std::move(*found) : Series{reading.key, {}, {}, {}};
        // The Larch pages learn a value's unit from the device: the latest one names the series.
        series.caption = reading.caption;
        series.unit = reading.unit;
        series.samples.emplace_back(m_latestSeconds, reading.value);
        // Example: with a window of 600 seconds and the latest sample at 700 seconds, samples
        // before 100 seconds are dropped.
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

// Example: with 2-second slots, samples (0.5, 3), (1, 5) and (1.5, 4) share slot 0. The run gets
// (0.5, 3) and (1, 5) in time order, then (1.5, 4) when the run closes, as the latest sample
// differs from the run's end.
QList<QList<QPointF>> TrendSeriesStore::Segments(const Series& series, double fromSeconds, double slotSeconds)
{
    QList<QList<QPointF>> segments;
    QList<QPointF> run;
    // The slot being gathered: its extreme samples, and the latest sample of the run.
    std::optional<long long> slot;
    QPointF low, high, last;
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
        if (run.isEmpty())
            return;
        if (run.last() != last)
            run << last;
        segments << run;
        run.clear();
    };
    // The binary search relies on the samples ascending in seconds, as Add appends them.
    const auto first = std::lower_bound(series.samples.begin(), series.samples.end(), fromSeconds,
                                        [](const auto& sample, double seconds) { return sample.first < seconds; });
    for (auto sample = first; sample != series.samples.end(); ++sample) {
        const auto& [seconds, value] = *sample;
        // A sample without a value ends the current run, so the line breaks at the gap.
        if (!value) {
            closeRun();
            continue;
        }
        // Seconds since the first pass are never negative: the cast rounds down.
        const auto index = static_cast<long long>(seconds / slotSeconds);
        last = QPointF(seconds, *value);
        if (slot != index) {
            closeSlot();
            slot = index;
            low = high = last;
        } else if (last.y() < low.y()) {
            low = last;
        } else if (last.y() > high.y()) {
            high = last;
        }
    }
    closeRun();
    return segments;
}
