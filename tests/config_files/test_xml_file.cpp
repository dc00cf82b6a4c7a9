/*
 * Tests for the XML file helpers and the text escapes. The save tests break the save path in
 * several ways and check the outcome each time: the save reports failure, the old target is
 * unchanged, and no temporary file or link is left behind. A successful save must fully replace a
 * larger old file. Other tests check value decoding from code page 936 with run-time number
 * parsing, a write then read-back of escaped content, the line and column wording of load errors,
 * and @name@ escape expansion.
 */
#include "ConfigFileFixture.h"
#include "LocalEntryFile.h"
#include "TextEscapes.h"
#include "XmlFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A small valid document that is written as the target before each failure case. Afterwards the
// target must still match it byte for byte.
const QByteArray kOldContent = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<LocalEntry />\n";

LocalEntryRecord SomeEntry()
{
    LocalEntryRecord entry;
    entry.nameOfModel = QStringLiteral("新型号");
    entry.myPort = 5000;
    return entry;
}

} // namespace

TEST(XmlFile, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
    struct Case {
        const char* name;
        // Damages the target or its temporary path before the save. It returns false when the
        // damage could not be set up, and the case is then skipped.
        std::function<bool(const QString& target)> breakSave;
    };
    const Case cases[] = {
        {"temporary cannot be created", [](const QString& target) { return QDir().mkdir(TemporarySavePath(target)); }},
        {"disk full while writing",
         [](const QString& target) { return QFile::link(QStringLiteral("/dev/full"), TemporarySavePath(target)); }},
        {"target cannot be replaced",
         [](const QString& target) {
             // The target becomes a non-empty folder, so the finished temporary cannot be renamed
             // over it.
             return QFile::remove(target) && QDir().mkpath(target + QStringLiteral("/keep"));
         }},
        {"target is read-only",
         [](const QString& target) {
             // The super-user may write read-only files, as the save does then.
             return geteuid() != 0 && QFile(target).setPermissions(QFile::ReadOwner);
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/LocalEntry.xml");
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(kOldContent) == kOldContent.size());
        old.close();
        // For example, a case is skipped when the process runs as the super-user or when a link
        // cannot be made.
        if (!c.breakSave(target))
            continue;
        // The read-only case leaves a file in place, while the replace case leaves a folder. The
        // check below differs for each.
        const bool wasFile = QFileInfo(target).isFile();

        EXPECT_FALSE(WriteLocalEntry(target, SomeEntry())) << c.name;
        if (wasFile)
            EXPECT_EQ(ReadBytes(target), kOldContent) << c.name;
        else
            EXPECT_TRUE(QFileInfo(target + QStringLiteral("/keep")).isDir()) << c.name;
        const QFileInfo temporary(TemporarySavePath(target));
        // The temporary may remain only as the folder that the first case created. Any file the
        // save made must be removed.
        EXPECT_TRUE(!temporary.exists() || temporary.isDir()) << c.name;
        // A link to /dev/full must not be left where the temporary goes.
        EXPECT_FALSE(temporary.isSymLink()) << c.name;
    }
}

TEST(XmlFile, ASaveIntoAMissingFolderFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/missing/LocalEntry.xml");
    EXPECT_FALSE(WriteLocalEntry(target, SomeEntry()));
    // The save must not create the parent folders it needs.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));
}

TEST(XmlFile, ASaveReplacesTheOldFileCompletely)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/LocalEntry.xml");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is 10000 bytes, far longer than the new content. Any leftover tail would break
    // the read-back.
    old.write(QByteArray(10000, 'x'));
    old.close();
    ASSERT_TRUE(WriteLocalEntry(target, SomeEntry()));
    LocalEntryRecord read;
    ASSERT_TRUE(ReadLocalEntry(target, read));
    EXPECT_EQ(read.nameOfModel, QStringLiteral("新型号"));
    EXPECT_EQ(read.myPort, 5000);
    // Exactly one file remains in the folder, so the temporary was renamed away rather than left
    // beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("LocalEntry.xml")});
}

TEST(XmlFile, ValuesAreDecodedFromCodePage936AndNumbersFollowTheRunTime)
{
    // A null input gives a null string and a value of 0, not a failure.
    EXPECT_EQ(XmlValue(nullptr), QString());
    EXPECT_EQ(XmlValue("\xce\xc2\xb6\xc8 K"), QStringLiteral("温度 K"));
    EXPECT_EQ(XmlInt(nullptr), 0);
    // Leading blanks are skipped and parsing stops at the first non-digit. Text with no leading
    // digits gives 0, and a value too large for an int is clamped to INT_MAX.
    EXPECT_EQ(XmlInt("  -42abc"), -42);
    EXPECT_EQ(XmlInt("\xce\xc2"), 0);
    EXPECT_EQ(XmlInt(std::string(80, '7').c_str()), INT_MAX);  // a long text takes the general path
    // Blanks around the number and an exponent are accepted, so " 1.5e2 " reads as 150.
    EXPECT_DOUBLE_EQ(XmlDouble(" 1.5e2 "), 150.0);
    EXPECT_DOUBLE_EQ(XmlDouble(""), 0.0);
    EXPECT_EQ(ToXmlBytes(QStringLiteral("Ω℃")), std::string("\xa6\xb8\xa1\xe6"));
}

TEST(XmlFile, AWrittenDocumentReadsBackThroughTheHelpers)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Parameters.xml");
    TiXmlDocument written;
    AddXmlDeclaration(written);
    auto* root = new TiXmlElement("Root");
    // The '<' in the attribute and the '&' in the element text must be escaped on save and
    // restored on read.
    root->SetAttribute("name", ToXmlBytes(QStringLiteral("温度 < 100℃")));
    written.LinkEndChild(root);
    AddTextElement(*root, "DevID", QStringLiteral("变送器 & Ω"));
    ASSERT_TRUE(SaveXmlFileAtomically(written, path));

    TiXmlDocument read;
    ASSERT_TRUE(LoadXmlFile(path, read));
    EXPECT_TRUE(LastXmlProblem().isEmpty());
    // AddXmlDeclaration writes GB2312 as the encoding, and that is what the reader sees after
    // loading.
    EXPECT_EQ(QByteArray(read.FirstChild()->ToDeclaration()->Encoding()), QByteArray("GB2312"));
    EXPECT_EQ(XmlAttribute(*read.RootElement(), "name"), QStringLiteral("温度 < 100℃"));
    EXPECT_EQ(XmlAttribute(*read.RootElement(), "none"), QString());
    EXPECT_EQ(XmlText(*read.RootElement()->FirstChildElement("DevID")), QStringLiteral("变送器 & Ω"));
    // The raw file holds the code page 936 bytes and &amp;, not UTF-8 or a raw '&'.
    EXPECT_TRUE(ReadBytes(path).contains("<DevID>\xb1\xe4\xcb\xcd\xc6\xf7 &amp; \xa6\xb8</DevID>"));
}

TEST(XmlFile, LoadFailuresSayWhereAndWhy)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/broken.xml");
    WriteAnsiFile(path, QStringLiteral("<a>\n  <b>\n</a>\n"));
    TiXmlDocument document;
    EXPECT_FALSE(LoadXmlFile(path, document));
    EXPECT_TRUE(LastXmlProblem().startsWith(QStringLiteral("line 3, column "))) << LastXmlProblem().toStdString();

    TiXmlDocument missing;
    EXPECT_FALSE(LoadXmlFile(dir.path() + QStringLiteral("/none.xml"), missing));
    // A missing file also leaves a non-empty problem text.
    EXPECT_FALSE(LastXmlProblem().isEmpty());
}

// Each escape is expanded wherever it occurs. Names are matched exactly, and unknown @ sequences,
// mail@host and empty text are left as they are.
TEST(TextEscapes, EveryEscapeIsReplacedEverywhereInOrder)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"0@To@100@degree@", "0～100℃"},
        {"@Fdegree@ @ohm@ @beta@ @u@", "℉ Ω β ü"},
        {"Range@:@a @and@ b", "Range: a && b"},
        {"@degree@@degree@", "℃℃"},
        {"@@To@@", "@～@"},
        {"@Degree@ @to@ mail@host", "@Degree@ @to@ mail@host"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandTextEscapes(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}
