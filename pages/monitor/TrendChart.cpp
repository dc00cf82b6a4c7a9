#include "TrendChart.h"

#include "Language.h"
#include "TrendLines.h"

#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Before its first layout the plot area is empty: the columns of a small chart stand in.
constexpr double kFewestColumns = 100;
// The window moves this many pixel columns at a time: every move repaints the whole plot
// and the time axis, while a tick in between repaints the newest columns only. The latest
// value stays within a few pixels of the right edge.
constexpr double kScrollColumns = 4;

// Time ticks on whole minutes (or round seconds for a short window), about six of them.
double TickInterval(double windowSeconds)
{
    constexpr double kIntervals[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 14400};
    const double wanted = windowSeconds / 8;
    const auto* found = std::find_if(std::begin(kIntervals), std::end(kIntervals), [&](double s) { return s >= wanted; });
    return found == std::end(kIntervals) ? std::ceil(wanted / 3600) * 3600 : *found;
}

} // namespace

TrendChart::TrendChart(QWidget* parent)
    : QChartView(parent), m_timeAxis(new QValueAxis(this)), m_valueAxis(new QValueAxis(this)),
      m_lines(new TrendLines(chart()))
{
    chart()->legend()->setAlignment(Qt::AlignBottom);
    m_timeAxis->setTitleText(Tr("Time (s)", "时间 (s)"));
    m_timeAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Ticks on round seconds that scroll with the lines, rather than fixed ticks whose
    // labels all change as the window moves.
    m_timeAxis->setTickType(QValueAxis::TicksDynamic);
    m_timeAxis->setTickAnchor(0);
    chart()->addAxis(m_timeAxis, Qt::AlignBottom);
    chart()->addAxis(m_valueAxis, Qt::AlignLeft);
    m_lines->setZValue(chart()->legend()->zValue());  // over the grid and the plot area
    setRenderHint(QPainter::Antialiasing, false);  // cheaper, and a trend needs no smoothing
    setMinimumHeight(260);
    connect(chart(), &QChart::plotAreaChanged, this, &TrendChart::Draw);
}

void TrendChart::Show(const TrendSeriesStore& store)
{
    const double slotSeconds = SlotSeconds(store.WindowSeconds());
    ScrollTo(store.LatestSeconds(), store.WindowSeconds(), slotSeconds);
    m_shown = Follow(store.AllSeries(), slotSeconds);
    FitValues();
    Draw();
}

QList<QList<QPointF>> TrendChart::Runs(const QString& key) const
{
    const auto found = std::find_if(m_shown.begin(), m_shown.end(), [&](const Shown& shown) { return shown.key == key; });
    return found == m_shown.end() ? QList<QList<QPointF>>{} : found->runs;
}

QStringList TrendChart::LegendNames() const
{
    QStringList names;
    for (const Shown& shown : m_shown)
        names << shown.legendEntry->name();
    return names;
}

// One pixel column per slot: finer than that no chart can show.
double TrendChart::SlotSeconds(double windowSeconds) const
{
    return windowSeconds / std::max(kFewestColumns, std::floor(chart()->plotArea().width()));
}

// The window ends a few pixel columns at most after the latest pass, on a column's edge.
void TrendChart::ScrollTo(double latestSeconds, double windowSeconds, double slotSeconds)
{
    const double step = kScrollColumns * slotSeconds;
    const double end = std::max(windowSeconds, (std::floor(latestSeconds / step) + 1) * step);
    m_timeAxis->setTickInterval(TickInterval(windowSeconds));
    m_timeAxis->setRange(end - windowSeconds, end);
}

// The store's series, each with its legend entry: series no longer in the store (their
// values were unticked) leave the chart, new ones join it.
QList<TrendChart::Shown> TrendChart::Follow(const QList<TrendSeriesStore::Series>& series, double slotSeconds)
{
    QList<Shown> shown;
    for (const TrendSeriesStore::Series& one : series) {
        const auto kept = std::find_if(m_shown.begin(), m_shown.end(), [&](const Shown& s) { return s.key == one.key; });
        QLineSeries* entry = kept != m_shown.end() ? kept->legendEntry : nullptr;
        if (!entry) {
            entry = new QLineSeries;
            chart()->addSeries(entry);
            entry->attachAxis(m_timeAxis);
            entry->attachAxis(m_valueAxis);
        }
        const QString name = one.unit.isEmpty() ? one.caption : one.caption + " (" + one.unit + ")";
        if (entry->name() != name)  // every change lays the legend out again
            entry->setName(name);
        shown << Shown{one.key, entry, TrendSeriesStore::Segments(one, m_timeAxis->min(), slotSeconds)};
    }
    for (const Shown& old : std::as_const(m_shown)) {
        if (std::none_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.legendEntry == old.legendEntry; })) {
            chart()->removeSeries(old.legendEntry);
            delete old.legendEntry;
        }
    }
    return shown;
}

// Round tick values a technician can read off, changed only when the values leave the
// axis or shrink to a small part of it: a new range redraws every line.
void TrendChart::FitValues()
{
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const Shown& shown : std::as_const(m_shown)) {
        for (const QList<QPointF>& run : shown.runs) {
            for (const QPointF& point : run) {
                low = std::min(low, point.y());
                high = std::max(high, point.y());
            }
        }
    }
    if (low > high) {  // nothing to draw yet
        low = 0;
        high = 1;
    }
    const double margin = std::max((high - low) * 0.05, 0.5);
    const double wantedLow = low - margin;
    const double wantedHigh = high + margin;
    if (wantedLow < m_valueAxis->min() || wantedHigh > m_valueAxis->max() ||
        wantedHigh - wantedLow < (m_valueAxis->max() - m_valueAxis->min()) / 4) {
        m_valueAxis->setRange(wantedLow, wantedHigh);
        m_valueAxis->applyNiceNumbers();
    }
}

// The runs in the plot area's pixels, each value in its legend entry's colour.
void TrendChart::Draw()
{
    const QRectF area = chart()->plotArea();
    const double timeStart = m_timeAxis->min();
    const double valueStart = m_valueAxis->min();
    const double timeScale = area.width() / (m_timeAxis->max() - timeStart);
    const double valueScale = area.height() / (m_valueAxis->max() - valueStart);
    QList<TrendLines::Line> lines;
    for (const Shown& shown : std::as_const(m_shown)) {
        TrendLines::Line line{shown.legendEntry->color(), {}};
        for (const QList<QPointF>& run : shown.runs) {
            QPolygonF polyline;
            polyline.reserve(run.size());
            for (const QPointF& point : run)
                polyline << QPointF(area.left() + (point.x() - timeStart) * timeScale,
                                    area.bottom() - (point.y() - valueStart) * valueScale);
            line.runs << polyline;
        }
        lines << line;
    }
    m_lines->SetLines(area, std::move(lines));
}
