#pragma once

#include <QCheckBox>
#include <QColor>

// The check box that carries a parameter's name. Its background can be coloured, which
// marks values a periodic read has just refreshed (green) and returns to the normal
// button-face colour afterwards.
class CColorButton : public QCheckBox {
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr);
    explicit CColorButton(const QString& text, QWidget* parent = nullptr);

    // Paints the background in `colour`; black (0) means "no colour of its own" and
    // paints the normal colour.
    void SetColour(const QColor& colour);
    QColor Colour() const { return m_colour; }
    QColor NormalColour() const { return m_normalColour; }
    // The colour the background is painted in now.
    QColor BackgroundColour() const;

private:
    void ApplyBackground();

    QColor m_colour;
    QColor m_normalColour;
};
