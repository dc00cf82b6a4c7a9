#include "AutoSetFlowXmlReader.h"
#include "ConfigFileFixture.h"
#include "FrameXmlReader.h"
#include "GraduationXmlReader.h"
#include "LocalEntryFile.h"
#include "ModelXmlReader.h"
#include "SplashXmlReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Reader {
    const char* name;
    const QString* sample;  // a valid file of this reader
    std::function<bool(const QString& path)> read;
};

CConfigXmlData g_target;  // what the readers fill; contents are not looked at here

const Reader kReaders[] = {
    {"ModelXml", &ConfigSetFolder::kModelXml, [](const QString& p) { return ReadModelXml(p, g_target.seriesList); }},
    {"FrameXml", &ConfigSetFolder::kFrameXml, [](const QString& p) { return ReadFrameXml(p, g_target); }},
    {"GraduationXml", &ConfigSetFolder::kGraduationXml,
     [](const QString& p) {
         return ReadGraduationXml(p, g_target.graduationMapleZorv, g_target.graduationCedar, g_target.graduationVeskVMA);
     }},
    {"AutoSetFlowXml", &ConfigSetFolder::kFlowXml, [](const QString& p) { return ReadAutoSetFlowXml(p, g_target.flows); }},
    {"AboutTextXml", &ConfigSetFolder::kAboutXml,
     [](const QString& p) { return ReadSplashXml(p, g_target.aboutTexts, g_target.aboutBitmaps); }},
    {"LocalEntry", &ConfigSetFolder::kLocalEntryXml, [](const QString& p) { return ReadLocalEntry(p, g_target.localEntry); }},
};

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Every cut of a valid file that ends inside its root element is refused, whichever
// reader reads it, and none of them crashes on the way. (A cut right after the root's
// "<" leaves a lone "<", which TinyXML takes for an unknown node: that file has no root.)
TEST(MalformedFiles, EveryTruncationInsideTheRootElementIsRefused)
{
    GlobalsGuard globals;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/file.xml");
    for (const Reader& reader : kReaders) {
        const QByteArray whole = ToAnsiBytes(*reader.sample);
        ASSERT_TRUE(WriteBytes(path, whole));
        ASSERT_TRUE(reader.read(path)) << reader.name;
        const qsizetype rootStart = whole.indexOf('<', whole.indexOf("?>"));
        const qsizetype rootEnd = whole.lastIndexOf('>');
        // About a hundred cuts per file (file writes are slow on some machines), always
        // including those next to the root element's first and last byte.
        QList<qsizetype> cuts = {0, rootStart + 2, rootEnd - 1, rootEnd};
        for (qsizetype length = 1; length < whole.size(); length += qMax<qsizetype>(1, whole.size() / 100))
            cuts.append(length);
        for (const qsizetype length : cuts) {
            ASSERT_TRUE(WriteBytes(path, whole.left(length)));
            const bool read = reader.read(path);
            if (length > rootStart + 1 && length <= rootEnd) {
                EXPECT_FALSE(read) << reader.name << " cut at " << length;
            }
        }
    }
}

TEST(MalformedFiles, BrokenAndMissingFilesAreRefusedByEveryReader)
{
    GlobalsGuard globals;
    const QByteArray cases[] = {
        "",
        "   \n",
        "not xml at all",
        "<Root><A></B></Root>",
        "<Root attr=\"unterminated></Root>",
        "<Root a=\"1\" a=\"2\"/>",
        "<Root><!-- unterminated comment </Root>",
        QByteArray("<Root>\0</Root>", 14),
        "\xce\xc2\xb6\xc8<Root/>",
        // Nested deep enough to overflow the parser's recursion, and slow to parse unclosed.
        "<Root>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + "</Root>",
        "<Root>" + QByteArray("<a>").repeated(30000),
    };
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/file.xml");
    for (const Reader& reader : kReaders) {
        EXPECT_FALSE(reader.read(dir.path() + QStringLiteral("/missing.xml"))) << reader.name;
        for (const QByteArray& bytes : cases) {
            ASSERT_TRUE(WriteBytes(path, bytes));
            EXPECT_FALSE(reader.read(path)) << reader.name << ": " << bytes.left(80).toStdString();
        }
    }
}

// Random damage to valid files: anything may be read or refused, but nothing crashes.
TEST(MalformedFiles, DamagedFilesNeverCrashAReader)
{
    GlobalsGuard globals;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/file.xml");
    const char damage[] = {'<', '>', '/', '"', '=', '&', '\0', '\xce', ' '};
    quint32 seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (const Reader& reader : kReaders) {
        const QByteArray whole = ToAnsiBytes(*reader.sample);
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = whole;
            for (int hit = 0; hit < 3; ++hit)
                bytes[(next() >> 8) % bytes.size()] = damage[(next() >> 8) % sizeof damage];
            ASSERT_TRUE(WriteBytes(path, bytes));
            reader.read(path);
        }
    }
}
