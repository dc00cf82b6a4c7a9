#include "CColorButton.h"

CColorButton::CColorButton(QWidget* parent) : CColorButton(QString(), parent) {}

CColorButton::CColorButton(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), m_colour(Qt::black), m_normalColour(palette().color(QPalette::Button))
{
    // A check box paints only its indicator and text; the background must be filled
    // by the widget for the colour to show.
    setAutoFillBackground(true);
    ApplyBackground();
}

void CColorButton::SetColour(const QColor& colour)
{
    m_colour = colour;
    ApplyBackground();
}

QColor CColorButton::BackgroundColour() const
{
    return m_colour.rgb() == QColor(Qt::black).rgb() ? m_normalColour : m_colour;
}

void CColorButton::ApplyBackground()
{
    QPalette pal = palette();
    pal.setColor(backgroundRole(), BackgroundColour());
    setPalette(pal);
    update();
}
