/*
 * Shows the about page from the given text and bitmap records. The constructor loads each bitmap's
 * image once and places the help button. paintEvent draws each loaded image in the rectangle
 * PlaceEntry derives from its record and the page's current size. Each resize puts the labels
 * named "text0", "text1", … and the button back in place.
 */
#include "AboutDlg.h"

#include "DataDrawing.h"
#include "HelpFile.h"
#include "Language.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

AboutDlg::AboutDlg(const QList<SplashTextRecord>& texts, const QList<SplashBitmapRecord>& bitmaps,
                   QWidget* parent)
    : QWidget(parent), m_texts(texts), m_bitmaps(bitmaps),
      m_helpButton(new QPushButton(QStringLiteral("使用帮助"), this))
{
    setObjectName(QStringLiteral("AboutDlg"));
    // m_pictures follows the order of bitmaps, so index k in paintEvent pairs m_pictures[k] with
    // m_bitmaps[k]. A file that does not load leaves a null image that keeps the indices aligned
    // and is skipped when drawing.
    for (const SplashBitmapRecord& bitmap : bitmaps)
        m_pictures.append(QImage(bitmap.FilePath));
    CreateTextLabels(this, texts);
    m_helpButton->setObjectName(QStringLiteral("helpButton"));
    m_helpButton->setVisible(!IsEnglish());
    connect(m_helpButton, &QPushButton::clicked, this, [this] { OpenHelp(window()); });
}

void AboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (qsizetype k = 0; k < m_pictures.size(); ++k) {
        if (!m_pictures[k].isNull())
            painter.drawImage(PlaceEntry(m_bitmaps[k], size()), m_pictures[k]);
    }
}

void AboutDlg::resizeEvent(QResizeEvent*)
{
    PlaceChildren();
}

// The page gets its real size only when the main window lays it out, so the texts
// are placed again whenever that size changes.
void AboutDlg::PlaceChildren()
{
    for (qsizetype k = 0; k < m_texts.size(); ++k) {
        if (auto* label = findChild<QLabel*>(QStringLiteral("text%1").arg(k)))
            label->setGeometry(PlaceEntry(m_texts[k], size()));
    }
    m_helpButton->adjustSize();
    // adjustSize first, so width() is the caption's width before the button is pinned 8 pixels
    // from the top-right corner.
    m_helpButton->move(width() - m_helpButton->width() - 8, 8);
}
