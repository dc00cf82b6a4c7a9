/*
 * Tests for the splash-screen XML reader. Each test writes a small document to a temporary file,
 * reads it into text and picture record lists, and checks the resulting records or the failure.
 * The cases cover three things: values that an entry leaves out and so keeps from the entry before
 * it, child elements that an entry must have, and the reader emptying the output lists before it
 * fills them.
 */
#include "ConfigFileFixture.h"
#include "SplashXmlReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One temporary folder per test. The read records stay here so that the assertions can inspect
// them after Read returns.
struct SplashFile {
    QTemporaryDir dir;
    QList<SplashTextRecord> texts;
    QList<SplashBitmapRecord> bitmaps;
    bool Read(const QString& xml)
    {
        const QString path = dir.path() + QStringLiteral("/SplashXml.xml");
        // A declaration naming GB2312 is put in front of every document, so each case only has to
        // supply the elements.
        WriteAnsiFile(path, QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n") + xml);
        return ReadSplashXml(path, texts, bitmaps);
    }
};

// Both colour children that a text entry needs. The failure cases build entries that lack one of
// these or lack Position.
const char kColours[] = R"(<txtColor txtR="1" txtG="2" txtB="3"/><bakgrndColor bgR="4" bgG="5" bgB="6"/>)";

} // namespace

TEST(SplashXml, ReadsTextsAndPicturesWithCarryOver)
{
    SplashFile file;
    ASSERT_TRUE(file.Read(QStringLiteral(R"xml(
<Splash>
  <T1><Position staticTop="10" staticBottom="20" staticLeft="10" staticRight="90" offsetX="5" offsetY="-5"/>
      <txtColor txtR="1" txtG="2" txtB="3"/><bakgrndColor bgR="4" bgG="5" bgB="6"/>
      <Text>量程 0@To@100@ohm@</Text><TypeSize>120</TypeSize><Typeface>宋体</Typeface></T1>
  <T2><Position staticTop="30"/><txtColor txtG="9"/><bakgrndColor/><Text>Second</Text></T2>
</Splash>
<Other><X/></Other>
<SplashBitmap>
  <P1><Position staticTop="1" staticBottom="2" staticLeft="3" staticRight="4" offsetX="5" offsetY="6"/><FilePath>ConfigFile/splash/a.png</FilePath></P1>
  <P2><Position staticLeft="7"/></P2>
</SplashBitmap>)xml")));
    // The unrelated Other element between the two sections does not stop the reader from finding
    // the SplashBitmap section.
    ASSERT_EQ(file.texts.size(), 2);
    const SplashTextRecord& first = file.texts[0];
    // The @To@ and @ohm@ escapes in the stored text are expanded as the entry is read.
    EXPECT_EQ(first.Text, QStringLiteral("量程 0～100Ω"));
    EXPECT_EQ(first.TypeSize, 120);
    EXPECT_EQ(first.Typeface, QStringLiteral("宋体"));
    EXPECT_EQ(first.staticRight, 90);
    EXPECT_EQ(first.offsetX, 5);
    EXPECT_EQ(first.offsetY, -5);
    EXPECT_EQ(first.txtB, 3);
    EXPECT_EQ(first.bgG, 5);

    const SplashTextRecord& second = file.texts[1];
    EXPECT_EQ(second.Text, QStringLiteral("Second"));
    EXPECT_EQ(second.TypeSize, 120);  // the first entry's size
    EXPECT_EQ(second.Typeface, QStringLiteral("宋体"));
    EXPECT_EQ(second.staticTop, 30);
    // T2 sets only staticTop, so staticBottom keeps T1's value of 20, and txtR keeps T1's value of
    // 1 while txtG takes the new 9.
    EXPECT_EQ(second.staticBottom, 20);
    EXPECT_EQ(second.txtG, 9);
    EXPECT_EQ(second.txtR, 1);

    ASSERT_EQ(file.bitmaps.size(), 2);
    EXPECT_EQ(file.bitmaps[0].FilePath, QStringLiteral("ConfigFile/splash/a.png"));
    EXPECT_EQ(file.bitmaps[0].offsetY, 6);
    // P2 has no FilePath, so it keeps P1's path, in the same way that its missing staticTop keeps
    // P1's value of 1.
    EXPECT_EQ(file.bitmaps[1].FilePath, QStringLiteral("ConfigFile/splash/a.png"));
    EXPECT_EQ(file.bitmaps[1].staticLeft, 7);
    EXPECT_EQ(file.bitmaps[1].staticTop, 1);
}

TEST(SplashXml, EntriesWithoutTheirRequiredChildrenFailTheFile)
{
    const QString colours = QString::fromLatin1(kColours);
    // The cases in order are: no Position, no bakgrndColor, no txtColor, a picture entry without
    // Position, and a document with no element at all. Every one of them must make the whole read
    // fail.
    const QString cases[] = {
        QStringLiteral("<S><T>") + colours + QStringLiteral("</T></S>"),
        QStringLiteral(R"(<S><T><Position/><txtColor/></T></S>)"),
        QStringLiteral(R"(<S><T><Position/><bakgrndColor/></T></S>)"),
        QStringLiteral("<S><T><Position/>") + colours + QStringLiteral("</T></S><SplashBitmap><P><FilePath>a</FilePath></P></SplashBitmap>"),
        QStringLiteral("<!-- no element -->"),
    };
    for (const QString& xml : cases) {
        SplashFile file;
        EXPECT_FALSE(file.Read(xml)) << xml.toStdString();
    }
}

TEST(SplashXml, TextsWithoutPicturesAreFine)
{
    SplashFile file;
    // The stale record placed here must be gone after the read, which shows that the reader clears
    // its outputs even when the file has no picture section.
    file.bitmaps.append(SplashBitmapRecord{});
    ASSERT_TRUE(file.Read(QStringLiteral("<S><T><Position/>") + QString::fromLatin1(kColours) + QStringLiteral("</T></S>")));
    EXPECT_EQ(file.texts.size(), 1);
    EXPECT_TRUE(file.bitmaps.isEmpty());
}
