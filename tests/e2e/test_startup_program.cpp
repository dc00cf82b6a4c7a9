#include "ProgramRun.h"
#include "QtPrinters.h"
#include "TestPaths.h"
#include "VirtualScreen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(WholeProgram, ShowsItsWindowWithTheFrameFilesTitle)
{
    ProgramRun run;
    ASSERT_TRUE(run.Ready());
    VirtualScreen screen;
    ASSERT_TRUE(screen.IsRunning());
    run.Start({}, screen.Display());
    // The demo's frame file names the title; the splash shows for three seconds first.
    const QString title = QStringLiteral("Tessel 组态标定 - Configuration and Calibration");
    EXPECT_TRUE(screen.WaitForWindow(title, 30000)) << screen.WindowTitles().join(QLatin1Char('|')).toStdString();
    QDir().mkpath(BinaryDir() + QStringLiteral("/screenshots"));
    EXPECT_TRUE(screen.Screenshot(BinaryDir() + QStringLiteral("/screenshots/main-window.png")));
    EXPECT_FALSE(QFile::exists(run.MessageLog())) << "no message expected at start-up";
}

TEST(WholeProgram, CheckConfigIsCleanOnTheDemoAndReportsABrokenCopy)
{
    ProgramRun run;
    ASSERT_TRUE(run.Ready());
    QByteArray output;
    EXPECT_EQ(run.RunToEnd({QStringLiteral("--check-config"), run.Dir()}, 30000, &output), 0) << output.toStdString();

    QFile models(run.Dir() + QStringLiteral("/ConfigFile/ConfigXML/ModelXml.xml"));
    ASSERT_TRUE(models.open(QIODevice::WriteOnly | QIODevice::Truncate));
    models.write("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<Models><Series SeriesName=\"x\">");
    models.close();
    EXPECT_EQ(run.RunToEnd({QStringLiteral("--check-config"), run.Dir()}, 30000, &output), 1);
    EXPECT_TRUE(QString::fromUtf8(output).contains(QStringLiteral("ModelXml读取失败，请检查文件是否有误！")))
        << output.toStdString();
}

TEST(WholeProgram, BrokenInstallationShowsTheMessageAndEnds)
{
    ProgramRun run;
    ASSERT_TRUE(run.Ready());
    QFile::remove(run.Dir() + QStringLiteral("/ConfigFile/ConfigXML/GraduationXml.xml"));
    EXPECT_EQ(run.RunToEnd({}, 30000), 1);
    QFile log(run.MessageLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("error\tGraduationXml Read Failure，Please Check The File!\tOk\tOk\n"));
}
