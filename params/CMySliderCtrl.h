#pragma once

#include <QList>
#include <QSlider>

// The output-current slider of the calibration pages (microamperes). A click does not
// move the thumb; dragging with the left button moves it in whole steps of 1000, so the
// technician lands on round output currents.
class CMySliderCtrl : public QSlider {
    Q_OBJECT
public:
    explicit CMySliderCtrl(QWidget* parent = nullptr);

    // Range 3000..22000, position 20000, ticks at 4000..20000 every 4000, line size 1.
    void SetupSlider();
    QList<int> Ticks() const { return m_ticks; }
    // The position a drag to `x` of a control `width` wide selects.
    static int PositionForDrag(int x, int width, int minimum, int maximum);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintTicks();

    QList<int> m_ticks;
};
