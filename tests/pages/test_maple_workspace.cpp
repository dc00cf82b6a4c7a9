/*
 * Drives the Maple pages through the configuration workspace, as a model's selection builds them.
 * The tests upload, check and download all pages against the simulated device, and they expect a
 * refusal on any page to stop every write. They also load a model's default file and save a file
 * whose keys are compared with the default files. Build must run first, because Edit and the tests
 * reach the pages only through the workspace it creates.
 */
#include "ConfigDlg.h"
#include "ConfigMapleCodes.h"
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CMyDlgST.h"
#include "ParameterFile.h"
#include "TestPaths.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

// The Maple pages in the configuration workspace, as model selection builds them.
class MapleWorkspace : public MaplePageFixture {
protected:
    // Each call replaces the previous workspace, which the unique_ptr deletes, so a loop over
    // models starts from fresh pages. The window is shown before its pages are built.
    void Build(const char* model)
    {
        UseModel(QString::fromLatin1(model));
        workspace = std::make_unique<ConfigDlg>(&manager);
        workspace->resize(900, 600);
        workspace->show();
        workspace->BuildPages();
    }

    // Returns null for a key that no page has. The tests dereference the result directly, so only
    // keys of the built model may be passed.
    QLineEdit* Edit(const char* key) const
    {
        CConfigObjProcess* object = workspace->FindObject(QString::fromLatin1(key));
        return object ? object->editCtrl : nullptr;
    }

    // A file that cannot be read counts as a test failure and yields an empty list. The keys keep
    // the file's order, which is what the comparisons check.
    QStringList KeysOfFile(const QString& path) const
    {
        ParameterFileRecord file;
        EXPECT_TRUE(ReadParameterFile(path, file)) << path.toStdString();
        QStringList keys;
        for (const ParameterPair& pair : std::as_const(file.pairs))
            keys << pair.key;
        return keys;
    }

    std::unique_ptr<ConfigDlg> workspace;
};

} // namespace

TEST_F(MapleWorkspace, UploadChangeTheRangeAndDownloadWithTheReferenceTables)
{
    Build("MPL-R11");
    ASSERT_EQ(workspace->Pages().size(), 3);
    ASSERT_TRUE(workspace->UploadAllPages());
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Upload Complete!"));
    EXPECT_EQ(Edit("TemUpperCH1")->text(), QStringLiteral("100"));

    Edit("TemUpperCH1")->setText(QStringLiteral("150"));
    ASSERT_TRUE(workspace->CheckAllPages());
    ASSERT_TRUE(workspace->DownloadAllPages());
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    // The 150 typed in reaches the upper-limit cell as 450.
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 450);
    // The download ends with two closing commands and one table download. That download's main and
    // inverse tables are then checked word by word, at a stride of two addresses.
    EXPECT_EQ(ClosingCommands(), 2);
    EXPECT_EQ(TableDownloads(), 1);
    const GraduationRecord& pt100 = CurrentGraduation();
    ASSERT_EQ(pt100.strDisplay, QStringLiteral("Pt100"));
    for (qsizetype i = 0; i < pt100.table.size(); ++i)
        EXPECT_EQ(Cell(MapleFamily::kTableBase + 2 * i), pt100.table[i]) << i;
    for (qsizetype i = 0; i < pt100.invTable.size(); ++i)
        EXPECT_EQ(Cell(MapleFamily::kInvTableBase + 2 * i), pt100.invTable[i]) << i;
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// As a test station downloads one value: only the upper range ticked, and the output page
// (whose order check looks at its uploaded currents) refuses. The input page must not
// have been written by then.
TEST_F(MapleWorkspace, ARefusalOnALaterPageComesBeforeAnyWrite)
{
    Build("MPL-R11");
    // An output upper limit of 3000 below a lower limit of 4000 makes the output page's order
    // check fail after the upload.
    SetCell(MapleFamily::kOutputUpper, 3000);  // below the lower limit
    SetCell(MapleFamily::kOutputLower, 4000);
    ASSERT_TRUE(workspace->UploadAllPages());
    workspace->OnSelectToggle();
    workspace->FindObject(QStringLiteral("TemUpperCH1"))->labelCheck->setChecked(true);
    Edit("TemUpperCH1")->setText(QStringLiteral("150"));
    // Both snapshots are taken after the upload, so any write or closing command during the
    // refused download shows up as a difference.
    const std::map<uint16_t, uint16_t> before = Cells();
    const int closingCommands = ClosingCommands();

    EXPECT_FALSE(workspace->DownloadAllPages());

    EXPECT_EQ(messages.Texts(), QStringList{"Error|Input upper limit shall not be less than input lower limit!"});
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Failed!"));
    // The cell still holds the uploaded 400, not the 150 typed in.
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 400);
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(ClosingCommands(), closingCommands);
    EXPECT_EQ(TableDownloads(), 0);
}

TEST_F(MapleWorkspace, TheDefaultFileOfAPotentiometerModelPassesTheChecksAndIsWritten)
{
    Build("MPL-P11");
    // The default files are found from the current folder, as in an installation.
    const QString previousFolder = QDir::currentPath();
    // The previous folder is restored right after OnDefault, before the checks below can end the
    // test, so later tests keep the usual folder.
    ASSERT_TRUE(QDir::setCurrent(SourceDir() + QStringLiteral("/demo")));
    workspace->OnDefault();
    QDir::setCurrent(previousFolder);
    ASSERT_TRUE(workspace->CheckAllPages()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(workspace->DownloadAllPages());
    // Year 24 sits in the high byte and graduation code 67 in the low byte, which gives 6211.
    EXPECT_EQ(Cell(MapleFamily::kYearAndGraduation), 24 << 8 | 67);
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 10000);
    EXPECT_EQ(Cell(MapleFamily::kLowerCH1), 0);
    EXPECT_EQ(Cell(MapleFamily::kDeviceType), 4);
    EXPECT_EQ(Edit("DevType")->text(), QStringLiteral("Potentiometer"));
    // The potentiometer has no reference tables.
    EXPECT_EQ(TableDownloads(), 0);
}

TEST_F(MapleWorkspace, SavedFilesHaveTheKeysOfTheModelsPagesInTheDefaultFilesOrder)
{
    const struct {
        const char* model;
        uint16_t graduationCode;
        const char* defaultFile;
    } cases[] = {{"MPL-T11L", 17, "TCConfig.xml"}, {"MPL-R11", 1, "RTDConfig.xml"}, {"MPL-U22", 1, "UniversalConfig.xml"}};
    for (const auto& c : cases) {
        // The graduation code is set before Build so that the upload reads it. The year byte stays
        // 24.
        SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | c.graduationCode);
        Build(c.model);
        ASSERT_TRUE(workspace->UploadAllPages()) << c.model;
        const QString path = portFolder.filePath(QString::fromLatin1(c.model) + QStringLiteral("Config.xml"));
        // OnSave's file dialog returns this queued path, so the saved file lands in the fixture's
        // port folder.
        messages.FileDialogs().QueuePaths({path});
        workspace->OnSave();
        EXPECT_EQ(KeysOfFile(path),
                  KeysOfFile(DemoConfigDir() + QStringLiteral("/ConfigXML/DefalutParameter/") + QString::fromLatin1(c.defaultFile)))
            << c.model;
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}
