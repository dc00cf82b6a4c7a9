/*
 * Tests WriteLocalEntry and ReadLocalEntry for LocalEntryRecord. The writer is checked byte for
 * byte: fixed element order, four-space indent, XML escaping and code-page text, with no temporary
 * save file left afterwards. The reader sets only the elements that are present. A wrong root, a
 * truncated or empty file, or a missing file fails and leaves the record as it was. LocalEntryPath
 * is checked against the current directory.
 */
#include "ConfigFileFixture.h"
#include "LocalEntryFile.h"
#include "XmlFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Uses non-ASCII text, every XML special character and a negative port, so escaping, encoding and
// sign are all exercised.
LocalEntryRecord SampleEntry()
{
    LocalEntryRecord entry;
    entry.nrComForInstrument = 3;
    entry.nrComForKeithley2000 = 12;
    entry.nameOfSeries = QStringLiteral("温度变送器");
    entry.nameOfModel = QStringLiteral("TT<100> & \"Ω\"");
    entry.extendIP = QStringLiteral("192.168.1.20");
    entry.myPort = 6000;
    entry.extendPort = -1;
    return entry;
}

} // namespace

TEST(LocalEntry, WritesTheWholeRecordInTinyXmlLayoutAsCodePage936)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/LocalEntry.xml");
    ASSERT_TRUE(WriteLocalEntry(path, SampleEntry()));
    // Elements come out in a fixed order that differs from the order the fields are set. The <, >,
    // & and " characters are escaped, and non-ASCII text appears as raw code-page bytes rather
    // than character references.
    const QByteArray expected = QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n"
                                           "<LocalEntry>\n"
                                           "    <nameOfSeries>\xce\xc2\xb6\xc8\xb1\xe4\xcb\xcd\xc6\xf7</nameOfSeries>\n"
                                           "    <nameOfModel>TT&lt;100&gt; &amp; &quot;\xa6\xb8&quot;</nameOfModel>\n"
                                           "    <nrComForInstrument>3</nrComForInstrument>\n"
                                           "    <nrComForKeithley2000>12</nrComForKeithley2000>\n"
                                           "    <extendIP>192.168.1.20</extendIP>\n"
                                           "    <myPort>6000</myPort>\n"
                                           "    <extendPort>-1</extendPort>\n"
                                           "</LocalEntry>\n");
    EXPECT_EQ(ReadBytes(path), expected);
    // After a successful save, nothing remains at the temporary save path.
    EXPECT_FALSE(QFile::exists(TemporarySavePath(path)));

    LocalEntryRecord read;
    ASSERT_TRUE(ReadLocalEntry(path, read));
    const LocalEntryRecord written = SampleEntry();
    EXPECT_EQ(read.nameOfSeries, written.nameOfSeries);
    EXPECT_EQ(read.nameOfModel, written.nameOfModel);
    EXPECT_EQ(read.nrComForInstrument, 3);
    EXPECT_EQ(read.nrComForKeithley2000, 12);
    EXPECT_EQ(read.extendIP, written.extendIP);
    EXPECT_EQ(read.myPort, 6000);
    EXPECT_EQ(read.extendPort, -1);
}

TEST(LocalEntry, EmptyTextsAreWrittenAsEmptyElementsAndReadBackEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/LocalEntry.xml");
    // A default record writes its empty texts as opening and closing tags, not as self-closing
    // elements.
    ASSERT_TRUE(WriteLocalEntry(path, LocalEntryRecord{}));
    EXPECT_TRUE(ReadBytes(path).contains("    <nameOfSeries></nameOfSeries>\n    <nameOfModel></nameOfModel>\n"));
    // Starts from the filled sample so the test shows that empty elements overwrite earlier
    // values; myPort reads back as 0.
    LocalEntryRecord read = SampleEntry();
    ASSERT_TRUE(ReadLocalEntry(path, read));
    EXPECT_TRUE(read.nameOfSeries.isEmpty());
    EXPECT_TRUE(read.extendIP.isEmpty());
    EXPECT_EQ(read.myPort, 0);
}

TEST(LocalEntry, ReadsOnlyTheElementsPresent)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/LocalEntry.xml");
    // " 7abc" reads as 7, so the leading blank is skipped and the trailing letters are dropped.
    // The unknown Other element is ignored, and fields with no element keep their earlier values.
    WriteAnsiFile(path, QStringLiteral("<LocalEntry><nrComForInstrument> 7abc</nrComForInstrument><Other>1</Other></LocalEntry>"));
    LocalEntryRecord record = SampleEntry();
    ASSERT_TRUE(ReadLocalEntry(path, record));
    EXPECT_EQ(record.nrComForInstrument, 7);
    EXPECT_EQ(record.nameOfSeries, SampleEntry().nameOfSeries);
    EXPECT_EQ(record.extendPort, -1);
}

TEST(LocalEntry, AnotherRootOrAnUnreadableFileChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/LocalEntry.xml");
    // A lower-case root, a different root, an unclosed root and an empty file are each refused,
    // and the preset port 6000 survives.
    for (const char* xml : {"<localentry><myPort>1</myPort></localentry>", "<Entry><myPort>1</myPort></Entry>",
                            "<LocalEntry><myPort>1</myPort>", ""}) {
        WriteAnsiFile(path, QString::fromUtf8(xml));
        LocalEntryRecord record = SampleEntry();
        EXPECT_FALSE(ReadLocalEntry(path, record)) << xml;
        EXPECT_EQ(record.myPort, 6000) << xml;
    }
    LocalEntryRecord record;
    EXPECT_FALSE(ReadLocalEntry(dir.path() + QStringLiteral("/missing.xml"), record));
}

TEST(LocalEntry, ThePathIsUnderTheCurrentDirectoryOfTheMomentOfWriting)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The path is built from the current directory at the time of the call, not at startup.
    EXPECT_EQ(LocalEntryPath(), QDir::currentPath() + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml"));
    // Restores the previous directory so later tests do not run inside a directory that is about
    // to be removed.
    QDir::setCurrent(previous);
}
