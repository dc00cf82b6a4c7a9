/*
 * Tests for DeepestXmlNesting, the pre-parse scan that counts element levels so that deeply nested
 * files can be refused before TinyXML parses them. A table of cases fixes how comments, CDATA,
 * declarations, processing instructions, quoted attributes, NULs and unreadable tags count.
 * Randomised documents check that the scan never counts fewer levels than the tree TinyXML builds.
 * The last tests check where the scan stops at a limit, and that LoadXmlFile and ParseXmlText both
 * refuse text past kMaxXmlNesting with a line-numbered problem before any parsing.
 */
#include "ConfigFileFixture.h"
#include "XmlFile.h"
#include "XmlNesting.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// How many element levels TinyXML built, counting what it keeps of a document it gave up on.
int BuiltDepth(const TiXmlNode& node)
{
    // The document node is not an element, so it adds nothing. Only element nodes add one level to
    // the deepest child below them.
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling())
        deepest = std::max(deepest, BuiltDepth(*child));
    return deepest + (node.ToElement() ? 1 : 0);
}

QByteArray Nested(int levels, bool closed)
{
    // levels copies of <a>, then the matching end tags only when closed is true. For example,
    // Nested(2, true) is <a><a></a></a>.
    return QByteArray("<a>").repeated(levels) + (closed ? QByteArray("</a>").repeated(levels) : QByteArray());
}

} // namespace

TEST(XmlNesting, CountsElementLevelsAsTheParserReadsThem)
{
    // Some of these cases stop the scan early: a tag it cannot read, a '/' not followed by '>', an
    // unterminated value or comment, and a NUL. In each one the depth is only what was counted
    // before that point.
    const struct {
        const char* name;
        QByteArray text;
        int depth;
    } cases[] = {
        {"nothing", "", 0},
        {"text only", "plain text", 0},
        {"an empty element", "<a/>", 1},
        {"siblings do not nest", "<a><b></b><b/><b>x</b></a>", 2},
        {"three levels", "<a><b><c/></b></a>", 3},
        {"unclosed", "<a><b><c>", 3},
        {"an end tag at the top does not count below zero", "</a></a><a><b/></a>", 2},
        {"a comment hides tags", "<a><!-- <b><c><d> --></a>", 1},
        {"a comment hides end tags", "<a><!-- </a></a> --><b><c/></b></a>", 3},
        {"an unterminated comment ends the text", "<a><!-- <b><c>", 1},
        {"CDATA hides tags", "<a><![CDATA[<b><c>]]><b/></a>", 2},
        {"a declaration's quoted values may hold '>'", "<?xml version=\">\" encoding='<a><b>'?><r/>", 1},
        {"a declaration ends at the first '>' outside its own attributes",
         "<?xml junk=\"a> <b><c/></b>\"?>", 2},
        {"a processing instruction ends at its first '>'", "<r><?pi <b>?><s/></r>", 2},
        {"a document type declaration is skipped", "<!DOCTYPE r><r><s/></r>", 2},
        {"'<' before a blank is no tag", "<r>< a><b/></r>", 2},
        {"quoted attribute values may hold '/>' and '>'", "<a x=\"/>\" y='>'><b/></a>", 2},
        {"an unquoted value ends at '/'", "<a x=1/><b/>", 1},
        {"a start tag the parser cannot read ends the scan", "<a><b x=\"1\" \"/><c><d><e>", 2},
        {"'/' not followed by '>' ends the scan", "<a / ><b><c>", 1},
        {"an unterminated attribute value ends the scan", "<a x=\"<b><c>", 1},
        {"a NUL ends the text", QByteArray("<a>\0<b><c>", 10), 1},
        {"code page 936 names", "<\xce\xc2\xb6\xc8><\xb6\xc8 \xc3\xfb=\"1\"/></\xce\xc2\xb6\xc8>", 2},
        {"deep and closed", Nested(1000, true), 1000},
        {"deep and unclosed", Nested(30000, false), 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeepestXmlNesting(c.text).depth, c.depth);
    }
}

TEST(XmlNesting, StopsAtTheLimitAndSaysWhere)
{
    // The limit of 3 is reached at <c>, which is on the third line. The scan stops there instead
    // of going on to count <d> and <e>.
    const QByteArray text = "<a>\n <b>\n  <c>\n   <d><e>";
    const XmlNesting nesting = DeepestXmlNesting(text, 3);
    EXPECT_EQ(nesting.depth, 3);
    EXPECT_EQ(nesting.offset, text.indexOf("<c>"));
    EXPECT_EQ(LineAtOffset(text, nesting.offset), 3);
    // Text with no element reports -1 as the offset.
    EXPECT_EQ(DeepestXmlNesting("no elements").offset, -1);
}

// The guard is only as good as its agreement with the parser: on any text, it never counts
// less deep than the tree TinyXML builds (it may count deeper where TinyXML gives up early).
TEST(XmlNesting, NeverCountsLessDeepThanTheParserBuilds)
{
    const char* const pieces[] = {
        "<a>", "</a>", "<b/>", "<c x=\"1\">", "</c>", "<!--", "-->", "<![CDATA[", "]]>", "<?xml ", "version=",
        "<?pi ", "?>", "<!DOCTYPE ", "\"", "'", "=", ">", "/>", "<", "/", " ", "x", "&#x3c;", "\n", "</",
    };
    // A linear congruential generator with a fixed seed, so every run tests the same 20000 texts.
    // The shift drops its weakest low bits.
    quint32 seed = 2024;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int round = 0; round < 20000; ++round) {
        QByteArray text;
        // Each text is 1 to 40 pieces drawn from fragments that open, close and hide tags.
        const quint32 length = 1 + next() % 40;
        for (quint32 k = 0; k < length; ++k)
            text += pieces[next() % std::size(pieces)];
        TiXmlDocument document;
        // TinyXML may stop early on broken text. BuiltDepth still counts whatever partial tree it
        // kept.
        document.Parse(text.constData(), nullptr, TIXML_ENCODING_LEGACY);
        ASSERT_GE(DeepestXmlNesting(text).depth, BuiltDepth(document)) << text.toStdString();
    }
}

TEST(XmlNesting, FilesAndTextsNestedDeeperThanTheLimitAreRefusedBeforeParsing)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/nested.xml");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<Root>\n";
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };

    // The root and 255 levels inside it load; one more level is refused.
    ASSERT_TRUE(write(head + Nested(kMaxXmlNesting - 1, true) + "</Root>\n"));
    TiXmlDocument fits;
    EXPECT_TRUE(LoadXmlFile(path, fits)) << LastXmlProblem().toStdString();
    // ParseXmlText applies the same limit to text in memory as LoadXmlFile applies to a file.
    EXPECT_TRUE(ParseXmlText(head + Nested(kMaxXmlNesting - 1, true) + "</Root>", fits));

    // The three texts are one level over the limit, far over it and closed, and far over it and
    // never closed.
    const QByteArray tooDeep[] = {
        head + Nested(kMaxXmlNesting, true) + "</Root>\n",
        head + Nested(100000, true) + "</Root>\n",
        head + Nested(30000, false),
    };
    for (const QByteArray& bytes : tooDeep) {
        ASSERT_TRUE(write(bytes));
        TiXmlDocument document;
        EXPECT_FALSE(LoadXmlFile(path, document));
        EXPECT_TRUE(document.Error());
        EXPECT_EQ(LastXmlProblem(), QStringLiteral("line 3: elements nested deeper than 256 levels"));
        // The document is rejected before the parser runs, so it has no root element, although
        // Error() is set.
        EXPECT_EQ(document.RootElement(), nullptr) << "nothing was parsed";

        TiXmlDocument parsed;
        EXPECT_FALSE(ParseXmlText(bytes, parsed));
        EXPECT_EQ(LastXmlProblem(), QStringLiteral("line 3: elements nested deeper than 256 levels"));
    }
    TiXmlDocument broken;
    // Ordinary parse errors still come from the parser, with a line and column, unlike the nesting
    // refusal.
    EXPECT_FALSE(ParseXmlText("<a><b></a>", broken));
    EXPECT_TRUE(LastXmlProblem().startsWith(QStringLiteral("line 1, column "))) << LastXmlProblem().toStdString();
}
