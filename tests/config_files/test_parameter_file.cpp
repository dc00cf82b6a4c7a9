/*
 * Tests WriteParameterFile, ReadParameterFile and DefaultParameterFilePath. A parameter file has a
 * root whose first attribute is the model name and whose child elements are ordered key and value
 * pairs. The writer uses a fixed layout with a GB2312 declaration. The reader keeps blanks,
 * duplicates and order exactly. A refused read leaves the record unchanged, a failed save leaves
 * the previous file in place, and DefaultParameterFilePath maps an input type to a relative
 * default file path.
 */
#include "ConfigFileFixture.h"
#include "ParameterFile.h"
#include "TestPaths.h"
#include "XmlFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a record from UTF-8 literals, keeping the pairs in the order given, duplicates included.
ParameterFileRecord Record(const char* model, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    ParameterFileRecord record;
    record.modelName = QString::fromUtf8(model);
    for (const auto& [key, value] : pairs)
        record.pairs.append({QString::fromUtf8(key), QString::fromUtf8(value)});
    return record;
}

// Reports a size mismatch first, then compares only up to the shorter list, so the pairs that
// differ are still shown without indexing past either list.
void ExpectSame(const ParameterFileRecord& read, const ParameterFileRecord& expected, const char* name = "")
{
    EXPECT_EQ(read.modelName, expected.modelName) << name;
    EXPECT_EQ(read.pairs.size(), expected.pairs.size()) << name;
    for (qsizetype i = 0; i < std::min(read.pairs.size(), expected.pairs.size()); ++i) {
        EXPECT_EQ(read.pairs[i].key, expected.pairs[i].key) << name << " pair " << i;
        EXPECT_EQ(read.pairs[i].value, expected.pairs[i].value) << name << " pair " << i;
    }
}

} // namespace

TEST(ParameterFile, WrittenInTinyXmlsLayoutAsGb2312)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MPL-R11Config.xml"));
    // The empty value of DownloadConfirm is written as an opening and closing tag pair.
    ASSERT_TRUE(WriteParameterFile(path, Record("温变-R11", {{"DevType", "热电阻型"}, {"Damp", "1"}, {"DownloadConfirm", ""}})));

    const QByteArray expected = ToAnsiBytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n"
                                                           "<Model Model=\"温变-R11\">\n"
                                                           "    <DevType>热电阻型</DevType>\n"
                                                           "    <Damp>1</Damp>\n"
                                                           "    <DownloadConfirm></DownloadConfirm>\n"
                                                           "</Model>\n"));
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(ParameterFile, SavedValuesComeBackUnchangedAndInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.xml"));
    // Covers an empty value, doubled, leading and trailing blanks, a newline, every XML special
    // character, non-ASCII units and a duplicate key, all of which must survive a round trip.
    const ParameterFileRecord record = Record("MPL-R11 <2>", {
                                                                 {"DevType", "热电阻型"},
                                                                 {"Empty", ""},
                                                                 {"Tag", "TT  101"},
                                                                 {"Spaced", "  a   b  "},
                                                                 {"Lines", "one\ntwo"},
                                                                 {"Special", "<&>\"'"},
                                                                 {"Unit", "Ω ℃ μ"},
                                                                 {"Tag", "second"},
                                                             });
    ASSERT_TRUE(WriteParameterFile(path, record));
    ParameterFileRecord read;
    ASSERT_TRUE(ReadParameterFile(path, read));
    ExpectSame(read, record);
    // Reading keeps blanks, yet afterwards TinyXML's global condense flag is on again, so the
    // other readers are not affected.
    EXPECT_TRUE(TiXmlBase::IsWhiteSpaceCondensed()) << "the other files are still read with TinyXML's default";

    // Saving over a file replaces it whole.
    ASSERT_TRUE(WriteParameterFile(path, Record("M", {{"A", "1"}})));
    ASSERT_TRUE(ReadParameterFile(path, read));
    ExpectSame(read, Record("M", {{"A", "1"}}));
}

TEST(ParameterFile, WhatAFileHoldsAndWhatIsRefused)
{
    struct Case {
        const char* name;
        const char* text;
        bool reads;
        ParameterFileRecord expected;
    };
    // A hundred thousand nested levels inside one parameter, which the parser must refuse.
    const QByteArray tooDeep = "<Model Model=\"M\"><A>" + QByteArray("<B>").repeated(100000)
                               + QByteArray("</B>").repeated(100000) + "</A></Model>";
    const Case cases[] = {
        {"the first attribute is the model, whatever its name",
         "<Model Type=\"M1\" Model=\"M2\"><A>1</A></Model>", true, Record("M1", {{"A", "1"}})},
        {"no parameters", "<?xml version=\"1.0\" encoding=\"GB2312\" ?><Model Model=\"M\" />", true, Record("M", {})},
        {"nested elements and comments read as empty, deeper levels are ignored",
         "<Model Model=\"M\"><A><B>2</B></A><C><!-- c -->3</C><D>4<E/></D></Model>", true,
         Record("M", {{"A", ""}, {"C", ""}, {"D", "4"}})},
        {"keys as written, letter case kept", "<Model Model=\"M\"><devtype>x</devtype><DevType>y</DevType></Model>",
         true, Record("M", {{"devtype", "x"}, {"DevType", "y"}})},
        {"runs of blanks kept", "<Model Model=\"M\">\n    <Tag>a  b</Tag>\n</Model>", true, Record("M", {{"Tag", "a  b"}})},
        {"another root", "<Parameters Model=\"M\"><A>1</A></Parameters>", false, {}},
        {"a root without attributes", "<Model><A>1</A></Model>", false, {}},
        {"malformed", "<Model Model=\"M\"><A>1</B></Model>", false, {}},
        {"truncated", "<Model Model=\"M\"><A>1</A>", false, {}},
        {"no root element", "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<!-- nothing -->\n", false, {}},
        {"empty", "", false, {}},
        {"nested too deep for the parser", tooDeep.constData(), false, {}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.xml"));
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteAnsiFile(path, QString::fromUtf8(c.text)));
        // Seeded with a marker record so that any change made by a refused read would be visible.
        ParameterFileRecord read = Record("untouched", {{"K", "V"}});
        EXPECT_EQ(ReadParameterFile(path, read), c.reads) << c.name;
        ExpectSame(read, c.reads ? c.expected : Record("untouched", {{"K", "V"}}), c.name);
    }
    ParameterFileRecord read;
    EXPECT_FALSE(ReadParameterFile(dir.filePath(QStringLiteral("missing.xml")), read));
}

TEST(ParameterFile, AFailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    ASSERT_TRUE(WriteParameterFile(path, Record("M", {{"A", "1"}})));
    const QByteArray previous = ReadBytes(path);
    // A directory sitting at the temporary save path makes the save fail while the existing file
    // stays byte for byte the same.
    ASSERT_TRUE(QDir().mkdir(TemporarySavePath(path)));

    EXPECT_FALSE(WriteParameterFile(path, Record("M", {{"A", "2"}})));
    EXPECT_EQ(ReadBytes(path), previous);
    // Fails because the parent directory does not exist.
    EXPECT_FALSE(WriteParameterFile(dir.filePath(QStringLiteral("missing/new.xml")), Record("M", {})));
}

TEST(ParameterFile, DefaultFilesByInputType)
{
    struct Case {
        const char* inputType;
        const char* path;
    };
    // Input types match exactly: "UniV" maps to UniversalConfig.xml, while "rtd", an empty string
    // and "Pt100" give an empty path. The folder name is used as written.
    const Case cases[] = {
        {"RTD", "ConfigFile/ConfigXML/DefalutParameter/RTDConfig.xml"},
        {"TC", "ConfigFile/ConfigXML/DefalutParameter/TCConfig.xml"},
        {"R", "ConfigFile/ConfigXML/DefalutParameter/RConfig.xml"},
        {"mV", "ConfigFile/ConfigXML/DefalutParameter/mVConfig.xml"},
        {"UniV", "ConfigFile/ConfigXML/DefalutParameter/UniversalConfig.xml"},
        {"rtd", ""},
        {"", ""},
        {"Pt100", ""},
    };
    // The returned paths are relative, so they are resolved against the parent of the demo
    // configuration directory.
    const QDir installation(DemoConfigDir() + QStringLiteral("/.."));
    for (const Case& c : cases) {
        const QString path = DefaultParameterFilePath(QString::fromUtf8(c.inputType));
        EXPECT_EQ(path, QString::fromUtf8(c.path)) << c.inputType;
        if (path.isEmpty())
            continue;
        // The demo installation's default files read.
        ParameterFileRecord read;
        // Each mapped default file must read and hold at least one pair.
        EXPECT_TRUE(ReadParameterFile(installation.filePath(path), read)) << c.path;
        EXPECT_FALSE(read.pairs.isEmpty()) << c.path;
    }
}
