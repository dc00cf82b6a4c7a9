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

// The demo binds pages of every family; its check lists the bindings that select no page
// (Rowan's debug names, answered with the unavailable message) and reads every file.
TEST(WholeProgram, CheckConfigReportsThePagesTheDemoLacksAndABrokenCopy)
{
    ProgramRun run;
    ASSERT_TRUE(run.Ready());
    QByteArray output;
    EXPECT_EQ(run.RunToEnd({QStringLiteral("--check-config"), run.Dir()}, 30000, &output), 1) << output.toStdString();
    EXPECT_TRUE(output.contains("typeDlgDebugGetPara \"DebugGetPara_Rowan\" selects no page")) << output.toStdString();
    EXPECT_FALSE(output.contains("NOT READ")) << output.toStdString();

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

// A file nested deeper than the parser's recursion can take (as random damage may leave it)
// is refused with the file's own message, by the program and by the check alike.
TEST(WholeProgram, AnInstallationFileNestedTooDeepIsRefusedWithItsMessage)
{
    const QByteArray nested = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<Root>\n" + QByteArray("<a>").repeated(100000)
                              + QByteArray("</a>").repeated(100000) + "\n</Root>\n";
    // The model catalogue and the frame file are read before the frame file sets the language.
    const struct {
        const char* file;
        const char* message;  // null: the program starts without the file
        const char* checkLine;
    } files[] = {
        {"ModelXml.xml", "ModelXml读取失败，请检查文件是否有误！", nullptr},
        {"FrameXml.xml", "FrameXml读取失败，请检查文件是否有误！", nullptr},
        {"GraduationXml.xml", "GraduationXml Read Failure，Please Check The File!", nullptr},
        {"AutoSetFlowXml.xml", "AutoSetFlowXml Read Failure，Please Check The File!", nullptr},
        {"AboutTextXml.xml", "AboutTextXml Read Failure，Please Check The File!", nullptr},
        {"LocalEntry.xml", nullptr, "not read; the program starts without a remembered choice"},
        {"SplashXml.xml", nullptr, "not read; the program starts without a splash window"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        ProgramRun run;
        ASSERT_TRUE(run.Ready());
        QFile file(run.Dir() + QStringLiteral("/ConfigFile/ConfigXML/") + QLatin1String(f.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(nested);
        file.close();

        QByteArray output;
        EXPECT_EQ(run.RunToEnd({QStringLiteral("--check-config"), run.Dir()}, 30000, &output), 1);
        const QString report = QString::fromUtf8(output);
        if (f.message) {
            EXPECT_TRUE(report.contains(QString::fromUtf8(f.message) + QStringLiteral(" (line 3: elements nested deeper than 256 levels)")))
                << output.toStdString();
            EXPECT_EQ(run.RunToEnd({}, 30000), 1);
            QFile log(run.MessageLog());
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(log.readAll()), QStringLiteral("error\t%1\tOk\tOk\n").arg(QString::fromUtf8(f.message)));
        } else {
            EXPECT_TRUE(report.contains(QString::fromUtf8(f.checkLine))) << output.toStdString();
        }
    }
}
