#pragma once

#include "TrendSeriesStore.h"

#include <QChartView>
#include <QHash>
#include <QList>

class QLineSeries;
class QValueAxis;

// The live trend of a monitor page: one line per series of the store, broken where the
// store has gaps, over the store's window with a time axis in seconds. It only draws; the
// store decides what there is to draw.
class TrendChart : public QChartView {
    Q_OBJECT
public:
    // Points drawn per series over the whole window: a low and a high per slot of about two
    // pixels of a wide chart.
    static constexpr int kMaxPointsPerSeries = 600;

    explicit TrendChart(QWidget* parent = nullptr);

    void Show(const TrendSeriesStore& store);
    // The lines drawn for a series (one per unbroken run); empty when the series is not shown.
    QList<QLineSeries*> Lines(const QString& key) const { return m_lines.value(key); }

private:
    QList<QLineSeries*>& LinesOf(const QString& key, int count);
    void ShowSeries(const TrendSeriesStore::Series& series, double windowSeconds, double& low, double& high);

    QValueAxis* m_timeAxis;
    QValueAxis* m_valueAxis;
    QHash<QString, QList<QLineSeries*>> m_lines;
};
