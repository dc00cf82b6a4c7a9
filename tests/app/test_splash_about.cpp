/*
 * These tests cover several pieces: the percentage arithmetic that places splash entries, how
 * ampersands in static text are shown, the About page's labels and its language-dependent help
 * button, and opening the help file through the button or F1. The help tests install a URL handler
 * so that open requests are recorded instead of reaching the desktop. They also set the global
 * language before each dialog is built.
 */
#include "AboutDlg.h"
#include "CTesselDlg.h"
#include "DataDrawing.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "MiniInstallation.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

TEST(DataDrawing, EntriesArePlacedByPercentagesOfTheWindow)
{
    struct Case {
        SplashBitmapRecord entry;
        QSize window;
        QRect expected;
    };
    const auto entry = [](int top, int bottom, int left, int right, int dx, int dy) {
        SplashBitmapRecord e;
        e.staticTop = top;
        e.staticBottom = bottom;
        e.staticLeft = left;
        e.staticRight = right;
        e.offsetX = dx;
        e.offsetY = dy;
        return e;
    };
    // Worked example for the first case: 10% and 90% of 500 are 50 and 450, and 50% of 300 is 150.
    // QRect's corner form is inclusive, so the edges are 449 and 149. In the second case the
    // offsets add 5% of 500 = 25 and 10% of 300 = 30 to both edges.
    const Case cases[] = {
        {entry(0, 50, 10, 90, 0, 0), {500, 300}, QRect(QPoint(50, 0), QPoint(449, 149))},
        // The offsets shift both edges by the same percentage.
        {entry(0, 50, 10, 90, 5, 10), {500, 300}, QRect(QPoint(75, 30), QPoint(474, 179))},
        // Each product is divided separately: 33% of 101 is 33, twice is 66, not 66.66.
        {entry(0, 0, 33, 66, 0, 0), {101, 10}, QRect(QPoint(33, 0), QPoint(65, -1))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceEntry(c.entry, c.window), c.expected);
}

// A doubled ampersand shows as one, and a single one, including a trailing one, is dropped. So
// "a&&&&b&" becomes "a&&b".
TEST(DataDrawing, StaticTextAmpersandsShowAsOnAStaticControl)
{
    EXPECT_EQ(StaticTextForDisplay(QStringLiteral("R&&D")), QStringLiteral("R&D"));
    EXPECT_EQ(StaticTextForDisplay(QStringLiteral("&File")), QStringLiteral("File"));
    EXPECT_EQ(StaticTextForDisplay(QStringLiteral("a&&&&b&")), QStringLiteral("a&&b"));
}

TEST(AboutPage, TextsCarryTheirFontAndTheHelpButtonFollowsTheLanguage)
{
    SplashTextRecord first;
    first.Text = QStringLiteral("100 Ω");
    first.TypeSize = 120;
    first.staticRight = 100;
    first.staticBottom = 10;
    const QList<SplashTextRecord> texts{first};

    // TypeSize 120 yields a 12.0 point font, and the label is found by its index name "text0". The
    // help button stays hidden in English and shows its Chinese caption when the language is
    // empty.
    g_strLanguage = QStringLiteral("English");
    AboutDlg english(texts, {});
    EXPECT_TRUE(english.HelpButton()->isHidden());
    auto* label = english.findChild<QLabel*>(QStringLiteral("text0"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("100 Ω"));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);

    g_strLanguage.clear();
    AboutDlg chinese(texts, {});
    EXPECT_FALSE(chinese.HelpButton()->isHidden());
    EXPECT_EQ(chinese.HelpButton()->text(), QStringLiteral("使用帮助"));
}

namespace {

// Records what the desktop would have been asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registering a handler for the "file" scheme routes QDesktopServices::openUrl for local files
    // to Open. The destructor removes it, so later tests reach the desktop again.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(Help, OpensTheHelpFileOrSaysItIsMissing)
{
    MiniInstallation installation;
    MessageRecorder messages;
    UrlCatcher desktop;
    g_strLanguage.clear();
    AboutDlg about({}, {});

    // With no help file, the click records one error and opens nothing. After an empty file is
    // created at the expected path, the same click opens exactly that file.
    about.HelpButton()->click();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|找不到帮助文件，请检查帮助文件路径是否正确！")});
    EXPECT_TRUE(desktop.opened.isEmpty());

    QDir().mkpath(QStringLiteral("ConfigFile/splash"));
    QFile help(QStringLiteral("ConfigFile/splash/Tessel.chm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    about.HelpButton()->click();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].toLocalFile().endsWith(QStringLiteral("ConfigFile/splash/Tessel.chm")));
}

TEST(Help, F1OpensHelpOnlyInChinese)
{
    // Each language gets a fresh installation, recorder and dialog. A message from the Chinese
    // pass therefore cannot be counted in the English one.
    for (const char* language : {"English", "Chinese"}) {
        MiniInstallation installation;
        MessageRecorder messages;
        installation.WriteFrame(QStringLiteral("Factory"), QString::fromUtf8(language),
                                QStringLiteral("<T releaseName=\"Factory\" ModelSelectDlg=\"true\" AboutDlg=\"true\"/>"));
        CTesselDlg dialog;
        ASSERT_TRUE(dialog.Initialise());
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        // No help file in the installation: Chinese says so, English stays silent.
        EXPECT_EQ(messages.Messages().size(), QString::fromUtf8(language) == QLatin1String("English") ? 0 : 1) << language;
    }
}

#include "test_splash_about.moc"
