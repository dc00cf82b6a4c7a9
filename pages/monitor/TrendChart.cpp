#include "TrendChart.h"

#include "Language.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <limits>

TrendChart::TrendChart(QWidget* parent)
    : QChartView(parent), m_timeAxis(new QValueAxis(this)), m_valueAxis(new QValueAxis(this))
{
    chart()->legend()->setAlignment(Qt::AlignBottom);
    m_timeAxis->setTitleText(Tr("Time (s)", "时间 (s)"));
    m_timeAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart()->addAxis(m_timeAxis, Qt::AlignBottom);
    chart()->addAxis(m_valueAxis, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing, false);  // cheaper, and a trend needs no smoothing
    setMinimumHeight(260);
}

void TrendChart::Show(const TrendSeriesStore& store)
{
    // Series no longer in the store (their values were unticked) leave the chart.
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        const auto& all = store.AllSeries();
        if (std::any_of(all.begin(), all.end(), [&](const auto& series) { return series.key == it.key(); })) {
            ++it;
            continue;
        }
        for (QLineSeries* line : std::as_const(it.value())) {
            chart()->removeSeries(line);
            delete line;
        }
        it = m_lines.erase(it);
    }
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const TrendSeriesStore::Series& series : store.AllSeries())
        ShowSeries(series, store.WindowSeconds(), low, high);
    const double end = std::max(store.LatestSeconds(), store.WindowSeconds());
    m_timeAxis->setRange(end - store.WindowSeconds(), end);
    if (low > high) {  // nothing to draw yet
        low = 0;
        high = 1;
    }
    // Round tick values a technician can read off, changed only when the values leave the
    // axis or shrink to a small part of it: a new axis range lays every line out again.
    const double margin = std::max((high - low) * 0.05, 0.5);
    const double wantedLow = low - margin;
    const double wantedHigh = high + margin;
    if (wantedLow < m_valueAxis->min() || wantedHigh > m_valueAxis->max() ||
        wantedHigh - wantedLow < (m_valueAxis->max() - m_valueAxis->min()) / 4) {
        m_valueAxis->setRange(wantedLow, wantedHigh);
        m_valueAxis->applyNiceNumbers();
    }
}

void TrendChart::ShowSeries(const TrendSeriesStore::Series& series, double windowSeconds, double& low, double& high)
{
    const QList<QList<QPointF>> segments = TrendSeriesStore::Segments(series, windowSeconds, kMaxPointsPerSeries);
    QList<QLineSeries*>& lines = LinesOf(series.key, std::max<qsizetype>(1, segments.size()));
    const QString name = series.unit.isEmpty() ? series.caption : series.caption + " (" + series.unit + ")";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only what changed: every setter makes the chart lay itself out again.
        if (lines[i]->name() != name)
            lines[i]->setName(name);
        lines[i]->replace(i < segments.size() ? segments[i] : QList<QPointF>{});
    }
    for (const QList<QPointF>& segment : segments) {
        for (const QPointF& point : segment) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
}

QList<QLineSeries*>& TrendChart::LinesOf(const QString& key, int count)
{
    QList<QLineSeries*>& lines = m_lines[key];
    while (lines.size() < count) {
        auto* line = new QLineSeries;
        chart()->addSeries(line);
        line->attachAxis(m_timeAxis);
        line->attachAxis(m_valueAxis);
        // The pieces of a broken line share its colour and its one legend entry.
        if (!lines.isEmpty()) {
            line->setColor(lines.front()->color());
            for (QLegendMarker* marker : chart()->legend()->markers(line))
                marker->setVisible(false);
        }
        lines << line;
    }
    while (lines.size() > count) {
        QLineSeries* line = lines.takeLast();
        chart()->removeSeries(line);
        delete line;
    }
    return lines;
}
