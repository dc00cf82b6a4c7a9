/*
 * Builds a frameless white splash window sized to kSize and centred on the primary screen, with
 * each picture stretched, aspect ignored, to its placed rectangle and with text labels added.
 */
#include "SplashDlg.h"

#include "DataDrawing.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPixmap>

SplashDlg::SplashDlg(const QList<SplashTextRecord>& texts, const QList<SplashBitmapRecord>& bitmaps)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashDlg"));
    resize(kSize);
    // With no primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // Pictures first so that the texts are drawn over them.
    for (qsizetype k = 0; k < bitmaps.size(); ++k) {
        const QRect place = PlaceEntry(bitmaps[k], size());
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("picture%1").arg(k));
        picture->setGeometry(place);
        const QPixmap pixmap(bitmaps[k].FilePath);
        // A file that does not load leaves an empty label in its place.
        if (!pixmap.isNull())
            picture->setPixmap(pixmap.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    CreateTextLabels(this, texts);
}
