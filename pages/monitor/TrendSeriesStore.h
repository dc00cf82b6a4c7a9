#pragma once

#include "MonitorPass.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

#include <deque>
#include <optional>

// The recent history of the read-back values for a live trend: one series per value of
// the latest pass (a value unticked leaves the trend, ticked again it starts afresh), each
// sample at its time in seconds since the first pass. Only the display window is kept,
// so memory stays flat however long the page polls; what must be kept whole goes to a
// recording. A sample without a number (a failed read, "禁用") is a gap.
class TrendSeriesStore {
public:
    static constexpr double kDefaultWindowSeconds = 5 * 60;

    struct Series {
        QString key;
        QString caption;
        QString unit;
        std::deque<std::pair<double, std::optional<double>>> samples;
    };

    explicit TrendSeriesStore(double windowSeconds = kDefaultWindowSeconds) : m_windowSeconds(windowSeconds) {}

    void Add(const MonitorPass& pass);
    void Clear();

    const QList<Series>& AllSeries() const { return m_series; }
    double WindowSeconds() const { return m_windowSeconds; }
    // Seconds from the first pass to the latest one.
    double LatestSeconds() const { return m_latestSeconds; }

    // A series for drawing, its samples from `fromSeconds` on: its unbroken runs, each
    // reduced to the lowest and highest value of every slot of `slotSeconds` (slots counted
    // from the first pass, in time order, so that spikes stay visible) and ending on the
    // run's last sample, so that the latest value is drawn where it is. Slots of a pixel
    // column keep what a chart could show and no more; counted from the first pass, a new
    // sample changes only the last slot.
    static QList<QList<QPointF>> Segments(const Series& series, double fromSeconds, double slotSeconds);

private:
    double m_windowSeconds;
    double m_latestSeconds = 0;
    std::optional<QDateTime> m_start;
    QList<Series> m_series;
};
