/*
 * These tests cover the main window's start-up from a small written installation: which unreadable
 * file stops start-up and with what message, which tabs a release mode yields and in what order,
 * and how the locked tab strip refuses page changes. The fixture resets the global configuration,
 * language and release that the dialog reads. The looped tests call SetUp again so that each case
 * starts from that empty state.
 */
#include "CConfigXmlData.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "MiniInstallation.h"

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// This frame entry enables all seven pages for the Factory release, so the strip holds Select
// through Help at indices 0 to 6.
const char* const kAllPagesFactory =
    "<T releaseName=\"Factory\" ModelSelectDlg=\"true\" AutoSetDlg=\"true\" ConfigDlg=\"true\" SettingDlg=\"true\" "
    "DebugDlg=\"true\" MonitorDlg=\"true\" AboutDlg=\"true\"/>";

// Every test starts from an empty configuration, as the program does.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfigData() = CConfigXmlData();
        g_strLanguage.clear();
        g_strRelease.clear();
    }

    QStringList Captions(const CTesselDlg& dialog)
    {
        QStringList captions;
        for (const PageEntry& entry : dialog.Pages())
            captions << entry.caption;
        return captions;
    }

    MiniInstallation installation;
    MessageRecorder messages;
};

struct BrokenFileCase {
    const char* file;
    bool remove;             // remove the file, or write a truncated one
    const char* language;    // of the frame file
    const char* expected;
};

} // namespace

TEST_F(StartUp, EachUnreadableFileStopsStartUpWithItsMessage)
{
    const BrokenFileCase cases[] = {
        // The language is only known once the frame file has been read.
        {"ModelXml.xml", true, "English", "ModelXml读取失败，请检查文件是否有误！"},
        {"FrameXml.xml", false, "English", "FrameXml读取失败，请检查文件是否有误！"},
        {"GraduationXml.xml", true, "English", "GraduationXml Read Failure，Please Check The File!"},
        {"GraduationXml.xml", false, "Chinese", "GraduationXml读取失败，请检查文件是否有误！"},
        {"AutoSetFlowXml.xml", false, "English", "AutoSetFlowXml Read Failure，Please Check The File!"},
        {"AboutTextXml.xml", true, "", "AboutTextXml读取失败，请检查文件是否有误！"},
    };
    // Each case gets a fresh installation and recorder, so a broken file from one case cannot fail
    // the next. Exactly one error entry must be recorded per case.
    for (const BrokenFileCase& c : cases) {
        SetUp();
        MiniInstallation fresh;
        MessageRecorder recorder;
        fresh.WriteFrame(QStringLiteral("Factory"), QString::fromUtf8(c.language), QString::fromUtf8(kAllPagesFactory));
        const QString file = QString::fromUtf8(c.file);
        if (c.remove)
            fresh.Remove(file);
        else
            fresh.Write(file, QStringLiteral("<Root><Unclosed>"));
        CTesselDlg dialog;
        EXPECT_FALSE(dialog.Initialise()) << c.file;
        ASSERT_EQ(recorder.Messages().size(), 1) << c.file;
        EXPECT_EQ(recorder.Messages()[0].caption, QStringLiteral("error"));
        EXPECT_EQ(recorder.Messages()[0].text, QString::fromUtf8(c.expected));
    }
}

TEST_F(StartUp, MissingLocalEntryAndSplashAreNoError)
{
    installation.Remove(QStringLiteral("LocalEntry.xml"));
    CTesselDlg dialog;
    EXPECT_TRUE(dialog.Initialise());
    EXPECT_TRUE(messages.Messages().isEmpty());
    // The window still starts and takes the title from the frame data, even with the local entry
    // file and the splash absent.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tessel 测试"));
}

TEST_F(StartUp, TabStripFollowsTheReleaseModeInFixedOrder)
{
    struct Case {
        const char* release;
        const char* language;
        const char* tabs;
        QStringList expected;
    };
    const Case cases[] = {
        {"Factory", "English", kAllPagesFactory,
         {"Select", "Set", "Config", "Demarcate", "Debug", "Monitor", "Help"}},
        // Attribute order does not matter; a missing page is left out.
        {"User", "Chinese",
         "<T AboutDlg=\"true\" MonitorDlg=\"true\" SettingDlg=\"true\" ConfigDlg=\"true\" AutoSetDlg=\"false\" "
         "ModelSelectDlg=\"true\" DebugDlg=\"True\" releaseName=\"User\"/>"
         "<T releaseName=\"Factory\" ModelSelectDlg=\"true\"/>",
         {"选型", "组态", "标定", "监控", "帮助"}},
        // Two entries of the mode add their pages one after the other.
        {"Test", "English",
         "<A releaseName=\"Test\" ModelSelectDlg=\"true\" ConfigDlg=\"true\" AutoSetDlg=\"false\" SettingDlg=\"false\" "
         "DebugDlg=\"false\" MonitorDlg=\"false\" AboutDlg=\"false\"/>"
         "<B releaseName=\"Test\" ModelSelectDlg=\"false\" ConfigDlg=\"false\" MonitorDlg=\"true\" AboutDlg=\"true\"/>",
         {"Select", "Config", "Monitor", "Help"}},
    };
    for (const Case& c : cases) {
        SetUp();
        installation.WriteFrame(QString::fromUtf8(c.release), QString::fromUtf8(c.language), QString::fromUtf8(c.tabs));
        CTesselDlg dialog;
        ASSERT_TRUE(dialog.Initialise()) << c.release;
        EXPECT_EQ(Captions(dialog), c.expected) << c.release;
        // After start-up the strip is locked on index 0, whatever the release.
        EXPECT_TRUE(dialog.Tab()->locked);
        EXPECT_EQ(dialog.Tab()->CurrentIndex(), 0);
    }
}

TEST_F(StartUp, ReleaseModeWithoutPagesIsReportedAndEndsStartUp)
{
    // The frame names only Factory, so a User release finds no pages, and the error quotes the
    // mode's name.
    installation.WriteFrame(QStringLiteral("User"), QStringLiteral("English"), QString::fromUtf8(kAllPagesFactory));
    CTesselDlg dialog;
    EXPECT_FALSE(dialog.Initialise());
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].caption, QStringLiteral("error"));
    EXPECT_TRUE(messages.Messages()[0].text.contains(QStringLiteral("\"User\"")));
}

TEST_F(StartUp, LockedPagesRefuseAndKeepTheSelection)
{
    CTesselDlg dialog;
    ASSERT_TRUE(dialog.Initialise());
    // Trace: switching to Config is refused and leaves index 0, so the previous page wraps from 0
    // to 6. The step from 6 to Monitor at 5 is refused, and the two refusals give the two entries.
    dialog.SwitchPage(2);  // Config
    dialog.ShowPreviousPage();  // wraps to Help, which is reachable
    EXPECT_EQ(dialog.CurrentPageIndex(), 6);
    dialog.ShowPreviousPage();  // Monitor: locked
    EXPECT_EQ(dialog.CurrentPageIndex(), 6);
    EXPECT_EQ(dialog.Tab()->CurrentIndex(), 6);
    EXPECT_EQ(messages.Texts(), QStringList(2, QStringLiteral("Info|Please Select Series Type And Start Communication")));
}

TEST_F(StartUp, UnlockedPagesWrapAroundBothWays)
{
    CTesselDlg dialog;
    ASSERT_TRUE(dialog.Initialise());
    // With the lock lifted, next from 6 wraps to 0 and previous from 0 wraps back to 6, with no
    // message.
    dialog.Tab()->locked = false;
    dialog.SwitchPage(6);
    dialog.ShowNextPage();
    EXPECT_EQ(dialog.CurrentPageIndex(), 0);
    dialog.ShowPreviousPage();
    EXPECT_EQ(dialog.CurrentPageIndex(), 6);
    EXPECT_TRUE(dialog.Tab()->Page(6)->isVisibleTo(dialog.Tab()));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(StartUp, ClickingALockedTabShowsTheMessageAndSnapsBack)
{
    CTesselDlg dialog;
    ASSERT_TRUE(dialog.Initialise());
    // Selecting tab 3 directly on the bar is refused: both the strip and the remembered page snap
    // back to 0, and one message is recorded.
    dialog.Tab()->TabBar()->setCurrentIndex(3);
    EXPECT_EQ(dialog.Tab()->CurrentIndex(), 0);
    EXPECT_EQ(dialog.CurrentPageIndex(), 0);
    EXPECT_EQ(messages.Messages().size(), 1);
}

TEST_F(StartUp, TabsShareTheWidthWithoutWideningTheWindow)
{
    installation.WriteFrame(QStringLiteral("Factory"), QStringLiteral("English"),
                            QStringLiteral("<T releaseName=\"Factory\" AboutDlg=\"true\"/>"));
    CTesselDlg dialog;
    ASSERT_TRUE(dialog.Initialise());
    dialog.resize(800, 600);
    dialog.show();
    QTest::qWait(50);
    EXPECT_EQ(dialog.width(), 800);
    // With one tab in an 800-pixel window, that tab spans the row less one pixel, and the window
    // keeps its width.
    EXPECT_EQ(dialog.Tab()->TabBar()->tabRect(0).width(), dialog.Tab()->TabRowWidth() - 1);
}
