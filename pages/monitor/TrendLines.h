#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPolygonF>

#include <optional>

// The lines of a trend, drawn over a chart's plot area: each value's unbroken runs as
// polylines two pixels thick in the value's colour, a run of one sample as a short dash.
// Handed new lines, it repaints only the part of the plot that changed, which on a
// polling tick is the newest few columns at the right.
class TrendLines : public QGraphicsItem {
public:
    struct Line {
        QColor color;
        QList<QPolygonF> runs;  // in the chart's coordinates, each in time order

        bool operator==(const Line&) const = default;
    };

    explicit TrendLines(QGraphicsItem* parent = nullptr);

    void SetLines(const QRectF& plotArea, QList<Line> lines);
    const QList<Line>& Lines() const { return m_lines; }

    QRectF boundingRect() const override { return m_plotArea; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Span {
        qreal left;
        qreal right;
    };
    // The columns in which the lines drawn and `lines` differ, or none.
    std::optional<Span> Changed(const QList<Line>& lines) const;
    static void DrawRun(QPainter& painter, const QPolygonF& run, qreal left, qreal right);

    QRectF m_plotArea;
    QList<Line> m_lines;
};
