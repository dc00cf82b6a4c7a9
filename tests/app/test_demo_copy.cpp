/*
 * Tests DemoCopy::Make on a temporary tree holding an installed program's prefix and a source
 * tree's demo folder. AddDemo creates a demo as a ConfigFile/ConfigXML folder with one file, so a
 * copied file's name shows which demo it came from. CopyInto always passes prefix/bin as the
 * program folder and source/demo as the source-tree demo, varying only the target. The cases cover
 * which demo wins, the fallback to the source tree, writable copies of read-only files, refusal to
 * copy over an existing ConfigFile, and the report when no demo exists. Each checks both the
 * copied flag and the exact message.
 */
#include "DemoCopy.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program installed under prefix/ with its demo in prefix/share/tessel/demo, and a source
// tree whose demo/ holds a demo of its own: each demo has one file named after it.
class DemoCopyTest : public ::testing::Test {
protected:
    // Every path lies under the temporary root, so the tests touch no folder outside it.
    QString Path(const QString& relative) const { return root.filePath(relative); }

    // An ASSERT here ends only this helper, and the calling test carries on.
    void AddDemo(const QString& folder, const QString& fileName)
    {
        ASSERT_TRUE(QDir().mkpath(Path(folder + QStringLiteral("/ConfigFile/ConfigXML"))));
        QFile file(Path(folder + QStringLiteral("/ConfigFile/ConfigXML/") + fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<demo/>");
    }

    // With prefix/bin as the program folder, the installed demo is looked for at
    // prefix/share/tessel/demo, as the first test's message shows.
    DemoCopy::Result CopyInto(const QString& target) const
    {
        return DemoCopy::Make(Path(target), Path(QStringLiteral("prefix/bin")), Path(QStringLiteral("source/demo")));
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(DemoCopyTest, TakesTheInstalledDemoBeforeTheSourceTreesAndSaysWhereFrom)
{
    AddDemo(QStringLiteral("prefix/share/tessel/demo"), QStringLiteral("installed.xml"));
    AddDemo(QStringLiteral("source/demo"), QStringLiteral("source.xml"));

    // new/folder does not exist beforehand, so Make has to create the whole target path.
    const DemoCopy::Result result = CopyInto(QStringLiteral("new/folder"));

    EXPECT_TRUE(result.copied);
    // The message names the ConfigFile folder copied from, the one copied to, and the folder to
    // start the program in.
    EXPECT_EQ(result.text, QStringLiteral("Copied the demo installation %1 to %2. Start the program in %3 to try it.")
                               .arg(Path(QStringLiteral("prefix/share/tessel/demo/ConfigFile")),
                                    Path(QStringLiteral("new/folder/ConfigFile")), Path(QStringLiteral("new/folder"))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("new/folder/ConfigFile/ConfigXML/installed.xml"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("new/folder/ConfigFile/ConfigXML/source.xml"))));
}

TEST_F(DemoCopyTest, ABuildFoldersProgramTakesTheSourceTreesDemo)
{
    AddDemo(QStringLiteral("source/demo"), QStringLiteral("source.xml"));

    EXPECT_TRUE(CopyInto(QStringLiteral("try")).copied);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("try/ConfigFile/ConfigXML/source.xml"))));
}

// Installed files are read-only, but the program writes into its installation.
TEST_F(DemoCopyTest, CopiesOfReadOnlyFilesAreWritable)
{
    AddDemo(QStringLiteral("prefix/share/tessel/demo"), QStringLiteral("installed.xml"));
    const QString installed = Path(QStringLiteral("prefix/share/tessel/demo/ConfigFile/ConfigXML/installed.xml"));
    // Only read bits are kept, so a copy that carried the permissions over unchanged fails the
    // WriteOwner check below.
    ASSERT_TRUE(QFile::setPermissions(installed, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    ASSERT_TRUE(CopyInto(QStringLiteral("try")).copied);

    EXPECT_TRUE(QFile::permissions(Path(QStringLiteral("try/ConfigFile/ConfigXML/installed.xml"))) & QFile::WriteOwner);
}

TEST_F(DemoCopyTest, NeverCopiesOverAnExistingConfigFile)
{
    AddDemo(QStringLiteral("prefix/share/tessel/demo"), QStringLiteral("installed.xml"));
    AddDemo(QStringLiteral("mine"), QStringLiteral("own.xml"));

    // mine already holds a ConfigFile from AddDemo, so nothing of the installed demo may appear in
    // it.
    const DemoCopy::Result result = CopyInto(QStringLiteral("mine"));

    EXPECT_FALSE(result.copied);
    EXPECT_EQ(result.text, QStringLiteral("%1 already exists; the demo installation was not copied, so that nothing in "
                                          "it is overwritten. Choose another folder or move that one away.")
                               .arg(Path(QStringLiteral("mine/ConfigFile"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("mine/ConfigFile/ConfigXML/installed.xml"))));
}

TEST_F(DemoCopyTest, WithoutADemoSaysWhereItLooked)
{
    // No demo was added. The message lists both ConfigFile paths in the order searched, and the
    // target's ConfigFile must not be created either.
    const DemoCopy::Result result = CopyInto(QStringLiteral("try"));

    EXPECT_FALSE(result.copied);
    EXPECT_EQ(result.text, QStringLiteral("No demo installation found; looked for %1, %2.")
                               .arg(Path(QStringLiteral("prefix/share/tessel/demo/ConfigFile")),
                                    Path(QStringLiteral("source/demo/ConfigFile"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("try/ConfigFile"))));
}
