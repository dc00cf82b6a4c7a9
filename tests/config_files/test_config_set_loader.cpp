/*
 * Tests ConfigSetLoader, which reads six files of a configuration folder into a CConfigXmlData in
 * a fixed order. Load returns an empty optional on success, or a Failure holding the file's
 * relative path, a message and a detail; it stops at the first failing file, except that the local
 * entry file's result is ignored. LoadEvery keeps reading after failures and returns all of them.
 * The frame file sets g_strLanguage and g_strRelease, so a failure message is in English only if
 * the frame file, saying English, was read before the failing file; each test restores the globals
 * with GlobalsGuard.
 */
#include "ConfigFileFixture.h"
#include "ConfigSetLoader.h"
#include "Language.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The unclosed element makes any file that contains it fail to read.
const QString kBroken = QStringLiteral("<Broken>");

} // namespace

TEST(ConfigSetLoader, ReadsTheSixFilesInOrder)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    CConfigXmlData data;
    // The order is model, frame, graduation, flow, about, then local entry; the splash file is not
    // one of them.
    EXPECT_EQ(ConfigSetLoader::Files(),
              (QStringList{"ConfigFile/ConfigXML/ModelXml.xml", "ConfigFile/ConfigXML/FrameXml.xml",
                           "ConfigFile/ConfigXML/GraduationXml.xml", "ConfigFile/ConfigXML/AutoSetFlowXml.xml",
                           "ConfigFile/ConfigXML/AboutTextXml.xml", "ConfigFile/ConfigXML/LocalEntry.xml"}));
    // An empty optional means every file read successfully.
    EXPECT_FALSE(ConfigSetLoader(folder.Dir()).Load(data).has_value());
    EXPECT_EQ(data.seriesList.size(), 2);
    EXPECT_EQ(g_strLanguage, QStringLiteral("English"));
    EXPECT_EQ(g_strRelease, QStringLiteral("Factory"));
    EXPECT_EQ(data.serialPortTypes.size(), 2);
    EXPECT_EQ(data.graduationCedar.size(), 1);
    EXPECT_EQ(data.flows.size(), 1);
    EXPECT_EQ(data.aboutTexts.size(), 1);
    EXPECT_TRUE(data.splashTexts.isEmpty());  // the main window reads the splash itself
    EXPECT_EQ(data.localEntry.nrComForInstrument, 3);
}

// The first file that does not read stops the loading with its own message, in the
// language known at that moment: before the frame file has been read that is Chinese.
TEST(ConfigSetLoader, StopsAtTheFirstFailureWithItsMessageInTheLanguageOfThatMoment)
{
    const struct {
        const char* file;
        const char* language;  // of the frame file
        const char* message;
        bool framesRead;
        bool flowsRead;
    } cases[] = {
        {"ModelXml.xml", "English", "ModelXml读取失败，请检查文件是否有误！", false, false},
        {"FrameXml.xml", "English", "FrameXml读取失败，请检查文件是否有误！", false, false},
        {"GraduationXml.xml", "English", "GraduationXml Read Failure，Please Check The File!", true, false},
        {"GraduationXml.xml", "Chinese", "GraduationXml读取失败，请检查文件是否有误！", true, false},
        {"AutoSetFlowXml.xml", "English", "AutoSetFlowXml Read Failure，Please Check The File!", true, false},
        {"AboutTextXml.xml", "English", "AboutTextXml Read Failure，Please Check The File!", true, true},
        {"AboutTextXml.xml", "english", "AboutTextXml读取失败，请检查文件是否有误！", true, true},
    };
    for (const auto& c : cases) {
        GlobalsGuard globals;
        g_strLanguage = QStringLiteral("English");  // left from an earlier load: a fresh start forgets it
        ConfigSetFolder folder;
        QString frame = ConfigSetFolder::kFrameXml;
        folder.Write(QStringLiteral("FrameXml.xml"), frame.replace(QStringLiteral("Language=\"English\""),
                                                                   QStringLiteral("Language=\"%1\"").arg(QLatin1String(c.language))));
        // Breaks only the file under test; the frame file written just above still sets the
        // language.
        folder.Write(QString::fromLatin1(c.file), kBroken);
        CConfigXmlData data;
        const auto failure = ConfigSetLoader(folder.Dir()).Load(data);
        ASSERT_TRUE(failure.has_value()) << c.file;
        EXPECT_EQ(failure->file, QStringLiteral("ConfigFile/ConfigXML/") + QLatin1String(c.file));
        EXPECT_EQ(failure->message, QString::fromUtf8(c.message)) << c.file;
        EXPECT_FALSE(failure->detail.isEmpty()) << c.file;
        // The port types are filled only when the frame file was read before the failure; flows
        // likewise depend on the flow file.
        EXPECT_EQ(data.serialPortTypes.isEmpty(), !c.framesRead) << c.file;
        EXPECT_EQ(data.flows.isEmpty(), !c.flowsRead) << c.file;
        // The local entry file is read last, so a count of 0 shows loading stopped before it.
        EXPECT_EQ(data.localEntry.nrComForInstrument, 0) << c.file;  // nothing after the failure is read
    }
    EXPECT_EQ(ConfigSetLoader::FailureCaption(), QStringLiteral("error"));
}

TEST(ConfigSetLoader, AMissingFileFailsLikeABrokenOne)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    // The frame file was read before the flow file, so the missing flow file gets the English
    // message.
    QFile::remove(folder.PathOf(QStringLiteral("AutoSetFlowXml.xml")));
    CConfigXmlData data;
    const auto failure = ConfigSetLoader(folder.Dir()).Load(data);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, QStringLiteral("AutoSetFlowXml Read Failure，Please Check The File!"));
}

TEST(ConfigSetLoader, TheLocalEntryResultIsIgnored)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    // A broken local entry file does not make Load fail; the count simply stays 0.
    folder.Write(QStringLiteral("LocalEntry.xml"), kBroken);
    CConfigXmlData data;
    EXPECT_FALSE(ConfigSetLoader(folder.Dir()).Load(data).has_value());
    EXPECT_EQ(data.localEntry.nrComForInstrument, 0);
    QFile::remove(folder.PathOf(QStringLiteral("LocalEntry.xml")));
    // A missing local entry file is ignored in the same way.
    EXPECT_FALSE(ConfigSetLoader(folder.Dir()).Load(data).has_value());
}

TEST(ConfigSetLoader, LoadEveryGoesOnAfterAFailure)
{
    GlobalsGuard globals;
    ConfigSetFolder folder;
    folder.Write(QStringLiteral("ModelXml.xml"), kBroken);
    folder.Write(QStringLiteral("AboutTextXml.xml"), kBroken);
    CConfigXmlData data;
    // The model file fails before the frame is read, so its message is Chinese; the about file
    // fails after, so its message is English. Flows and the local entry are still read in between.
    const QList<ConfigSetLoader::Failure> failures = ConfigSetLoader(folder.Dir()).LoadEvery(data);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].message, QStringLiteral("ModelXml读取失败，请检查文件是否有误！"));
    EXPECT_EQ(failures[1].message, QStringLiteral("AboutTextXml Read Failure，Please Check The File!"));
    EXPECT_EQ(data.flows.size(), 1);
    EXPECT_EQ(data.localEntry.nrComForInstrument, 3);
}
