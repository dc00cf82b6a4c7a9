/*
 * Slider that ignores clicks and turns left-button drags into positions rounded to whole kDragStep
 * steps. It paints its own tick lines along the bottom edge. Ticks come only from SetupSlider, so
 * until it is called PaintTicks draws nothing.
 */
#include "CMySliderCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
constexpr int kDragStep = 1000;
// Half a step plus the 3000 the range starts at: rounds to the nearest whole step.
constexpr int kDragOffset = 3500;
}

CMySliderCtrl::CMySliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void CMySliderCtrl::SetupSlider()
{
    setRange(3000, 22000);
    setValue(20000);
    m_ticks = {4000, 8000, 12000, 16000, 20000};
    setSingleStep(1);
    update();
}

int CMySliderCtrl::PositionForDrag(int x, int width, int minimum, int maximum)
{
    // Example: x 100 on a 200-wide control with range 3000..22000 gives 100*19000/200 = 9500;
    // adding 3500 gives 13000, and truncating to a step keeps 13000. x 0 gives 3000, and x 200
    // gives 22500, which truncates to 22000.
    return ((x * (maximum - minimum) / width) + kDragOffset) / kDragStep * kDragStep;
}

void CMySliderCtrl::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // keeps the drag coming to this control without moving the thumb
}

void CMySliderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CMySliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Moves without the left button are ignored, and so is a zero width, which would divide by
    // zero. setValue clamps drags past either end to the range.
    if (!(event->buttons() & Qt::LeftButton) || width() <= 0)
        return;
    setValue(PositionForDrag(event->position().toPoint().x(), width(), minimum(), maximum()));
}

void CMySliderCtrl::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    PaintTicks();
}

void CMySliderCtrl::PaintTicks()
{
    // Empty until SetupSlider fills the list, so only the plain slider is drawn.
    if (m_ticks.isEmpty())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int tick : m_ticks) {
        // Each tick is offset by half a handle width so it lines up with the handle's centre at
        // that value.
        const int x = groove.left() + handle.width() / 2
                      + QStyle::sliderPositionFromValue(minimum(), maximum(), tick, span);
        painter.drawLine(x, height() - 4, x, height() - 1);
    }
}
