#pragma once

#include "TrendSeriesStore.h"

#include <QChartView>
#include <QList>

class QLineSeries;
class QValueAxis;
class TrendLines;

// The live trend of a monitor page: the store's series over its window, with a time axis
// in seconds, a value axis on round numbers and a legend entry per value (caption and
// unit). Qt Charts lays out the axes, the grid and the legend; the lines themselves are
// drawn by TrendLines, because a Qt Charts line series cannot break at a gap (a series
// per unbroken piece was the way) and builds and strokes its whole outline for mouse
// picking whenever a point or an axis changes: ten values over an hour cost several
// milliseconds per tick that way. The time axis moves by whole pixel columns, so most
// ticks change only the newest columns.
class TrendChart : public QChartView {
    Q_OBJECT
public:
    explicit TrendChart(QWidget* parent = nullptr);

    void Show(const TrendSeriesStore& store);
    // The runs drawn for a series, in seconds and values; empty when it is not shown.
    QList<QList<QPointF>> Runs(const QString& key) const;
    // The legend's names, in the order of the series.
    QStringList LegendNames() const;

private:
    struct Shown {
        QString key;
        QLineSeries* legendEntry;
        QList<QList<QPointF>> runs;
    };

    QList<Shown> Follow(const QList<TrendSeriesStore::Series>& series, double slotSeconds);
    double SlotSeconds(double windowSeconds) const;
    void ScrollTo(double latestSeconds, double windowSeconds, double slotSeconds);
    void FitValues();
    void Draw();

    QValueAxis* m_timeAxis;
    QValueAxis* m_valueAxis;
    TrendLines* m_lines;
    QList<Shown> m_shown;
};
