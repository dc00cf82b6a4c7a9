#include "TrendLines.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <limits>

namespace {

// Where a run first differs from another (the x of the point before, as the line to it
// changes too); both alike do not occur here.
qreal RunChangedFrom(const QPolygonF& drawn, const QPolygonF& next)
{
    const auto [drawnEnd, nextEnd] = std::mismatch(drawn.begin(), drawn.end(), next.begin(), next.end());
    const qsizetype index = std::max<qsizetype>(0, (drawnEnd - drawn.begin()) - 1);
    qreal from = std::numeric_limits<qreal>::max();
    if (index < drawn.size())
        from = drawn[index].x();
    if (index < next.size())
        from = std::min(from, next[index].x());
    return from;
}

} // namespace

TrendLines::TrendLines(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    // The area to repaint comes with the paint call: a tick repaints a narrow strip.
    setFlag(ItemUsesExtendedStyleOption);
}

void TrendLines::SetLines(const QRectF& plotArea, QList<Line> lines)
{
    if (plotArea != m_plotArea) {
        prepareGeometryChange();
        m_plotArea = plotArea;
        m_lines = std::move(lines);
        update();
        return;
    }
    const std::optional<Span> changed = Changed(lines);
    m_lines = std::move(lines);
    if (changed) {
        // The dash of a lone sample and the pen reach a pixel or two beside the points.
        constexpr qreal kReach = 3;
        update(QRectF(QPointF(changed->left - kReach, m_plotArea.top()), QPointF(changed->right + kReach, m_plotArea.bottom()))
                   .intersected(m_plotArea));
    }
}

std::optional<TrendLines::Span> TrendLines::Changed(const QList<Line>& lines) const
{
    const Span whole{m_plotArea.left(), m_plotArea.right()};
    if (lines.size() != m_lines.size())
        return whole;
    std::optional<Span> changed;
    const auto add = [&changed](Span span) {
        changed = changed ? Span{std::min(changed->left, span.left), std::max(changed->right, span.right)} : span;
    };
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (lines[line] == m_lines[line])
            continue;
        if (lines[line].color != m_lines[line].color)
            return whole;
        const QList<QPolygonF>& drawn = m_lines[line].runs;
        const QList<QPolygonF>& next = lines[line].runs;
        const qsizetype common = std::min(drawn.size(), next.size());
        qsizetype run = 0;
        while (run < common && drawn[run] == next[run])
            ++run;
        // From where the first differing run differs to the end of the last run drawn or to
        // be drawn: runs are in time order, so nothing after that is left.
        const QPolygonF none;
        add({RunChangedFrom(run < drawn.size() ? drawn[run] : none, run < next.size() ? next[run] : none),
             std::max(drawn.isEmpty() || drawn.last().isEmpty() ? whole.left : drawn.last().last().x(),
                      next.isEmpty() || next.last().isEmpty() ? whole.left : next.last().last().x())});
    }
    return changed;
}

void TrendLines::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setClipRect(m_plotArea);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF exposed = option->exposedRect;
    for (const Line& line : std::as_const(m_lines)) {
        painter->setPen(QPen(line.color, 0));
        // Two pixels thick as two one-pixel lines, one under the other: a wider pen takes
        // the painter's slow outline path, ten times the cost for these polylines.
        for (const qreal shift : {0.0, 1.0}) {
            painter->translate(0, shift);
            for (const QPolygonF& run : line.runs)
                DrawRun(*painter, run, exposed.left(), exposed.right());
            painter->translate(0, -shift);
        }
    }
}

// Only the points in the exposed columns, with one on either side for the lines that
// cross into them: the rest would be clipped away at a cost.
void TrendLines::DrawRun(QPainter& painter, const QPolygonF& run, qreal left, qreal right)
{
    if (run.isEmpty() || run.last().x() < left - 1 || run.first().x() > right + 1)
        return;
    if (run.size() == 1) {
        const QPointF point = run.first();
        painter.drawLine(point - QPointF(2, 0), point + QPointF(2, 0));
        return;
    }
    const auto byX = [](const QPointF& point, qreal x) { return point.x() < x; };
    auto first = std::lower_bound(run.begin(), run.end(), left, byX);
    auto last = std::lower_bound(first, run.end(), right, byX);
    first = first == run.begin() ? first : first - 1;
    last = last == run.end() ? last : last + 1;
    if (last - first >= 2)
        painter.drawPolyline(&*first, static_cast<int>(last - first));
}
