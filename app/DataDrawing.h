#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
struct SplashTextRecord;

// The splash window and the about page are drawn from their files: every entry is
// placed by percentages of the window's size, each product divided by 100 separately
// in integer arithmetic, as the data files were designed against.
template <class Entry>
QRect PlaceEntry(const Entry& entry, QSize window)
{
    const int w = window.width();
    const int h = window.height();
    const int left = entry.offsetX * w / 100 + entry.staticLeft * w / 100;
    const int right = entry.offsetX * w / 100 + entry.staticRight * w / 100;
    const int top = entry.offsetY * h / 100 + entry.staticTop * h / 100;
    const int bottom = entry.offsetY * h / 100 + entry.staticBottom * h / 100;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The texts of the data files follow the static-text convention: "&&" shows one
// ampersand and a single "&" marks a mnemonic, which is not drawn.
QString StaticTextForDisplay(const QString& text);

// Creates one right-aligned label per text entry on window (object names "text<k>").
void CreateTextLabels(QWidget* window, const QList<SplashTextRecord>& texts);
