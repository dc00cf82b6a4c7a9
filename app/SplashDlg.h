#pragma once

#include "SplashRecords.h"

#include <QWidget>

// The caption-less window shown while the configuration files load, drawn from
// SplashXml.xml: right-aligned texts and pictures scaled to their places.
class SplashDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{640, 400};

    SplashDlg(const QList<SplashTextRecord>& texts, const QList<SplashBitmapRecord>& bitmaps);
};
