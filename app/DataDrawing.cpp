/*
 * Turns the splash data file's text entries into labels: each text loses its mnemonic markers,
 * gets the entry's typeface and is placed by PlaceEntry against the window's size at the time of
 * the call, so the window must already have its final size.
 */
#include "DataDrawing.h"

#include "SplashRecords.h"

#include <QFont>
#include <QLabel>

QString StaticTextForDisplay(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Example: "Save && &Load&" shows as "Save & Load": the doubled ampersand keeps its second
        // character and skips past it, the single one before "L" is dropped, and a trailing lone
        // one has no next character and is dropped too.
        if (text[i] != QLatin1Char('&'))
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            shown += text[++i];
    }
    return shown;
}

void CreateTextLabels(QWidget* window, const QList<SplashTextRecord>& texts)
{
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const SplashTextRecord& entry = texts[k];
        auto* label = new QLabel(StaticTextForDisplay(entry.Text), window);
        label->setObjectName(QStringLiteral("text%1").arg(k));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setWordWrap(true);
        QFont font(entry.Typeface);
        // The size is in tenths of a point, so 120 gives 12.0 pt; zero or a negative size keeps
        // the typeface's default size.
        if (entry.TypeSize > 0)
            font.setPointSizeF(entry.TypeSize / 10.0);
        label->setFont(font);
        label->setGeometry(PlaceEntry(entry, window->size()));
        label->show();
    }
}
