#pragma once

#include "SplashRecords.h"

#include <QImage>
#include <QWidget>

class QPushButton;

// The "Help" page: texts and pictures from AboutTextXml.xml, and the button that opens
// the help file (offered in Chinese only).
class AboutDlg : public QWidget {
    Q_OBJECT
public:
    AboutDlg(const QList<SplashTextRecord>& texts, const QList<SplashBitmapRecord>& bitmaps,
             QWidget* parent = nullptr);

    QPushButton* HelpButton() const { return m_helpButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceChildren();

    QList<SplashTextRecord> m_texts;
    QList<SplashBitmapRecord> m_bitmaps;
    // Loaded once; Qt draws images with an alpha channel blended, so a PNG's
    // transparency shows correctly without touching its pixels.
    QList<QImage> m_pictures;
    QPushButton* m_helpButton;
};
