#pragma once

#include <QString>

// A text of the splash window or of the about page. Positions are percentages of the
// window's size; colours are read and kept but not used.
struct SplashTextRecord {
    QString Text;
    int TypeSize = 0;  // tenths of a point
    QString Typeface;
    int staticTop = 0;
    int staticBottom = 0;
    int staticLeft = 0;
    int staticRight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int txtR = 0;
    int txtG = 0;
    int txtB = 0;
    int bgR = 0;
    int bgG = 0;
    int bgB = 0;
};

// A picture of the splash window or of the about page.
struct SplashBitmapRecord {
    QString FilePath;
    int staticTop = 0;
    int staticBottom = 0;
    int staticLeft = 0;
    int staticRight = 0;
    int offsetX = 0;
    int offsetY = 0;
};
