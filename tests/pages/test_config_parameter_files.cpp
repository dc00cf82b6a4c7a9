/*
 * Tests saving, opening and loading defaults of parameter files through the workspace. File
 * dialogs are answered from paths queued on the fixture's messages object; an empty queue acts as
 * a cancel. The files the workspace writes are read back with ReadParameterFile, and input files
 * are prepared with WriteParameterFile or raw bytes. FillScreen puts known values on the screen
 * and runs a check, so each parameter's valueText matches its control. Screen reads the controls
 * back in page order, so each test can compare before and after an operation. Refused or failing
 * operations are expected to leave the screen, the files and the busy buttons as they were.
 */
#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "ConfigWorkspaceFixture.h"
#include "Language.h"
#include "ParameterFile.h"
#include "XmlFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to
    // empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Converts UTF-8 literal pairs in their given order and keeps duplicates, which the test for
// repeated keys relies on.
QList<ParameterPair> Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    QList<ParameterPair> list;
    for (const auto& [key, value] : pairs)
        list.append({QString::fromUtf8(key), QString::fromUtf8(value)});
    return list;
}

// Builds a graduation record from a display name, a code and a table, in the form the model data
// stores.
GraduationRecord Graduation(const char* display, int code, QList<int> table)
{
    GraduationRecord record;
    record.strDisplay = QString::fromUtf8(display);
    record.inputTypeCode = code;
    record.table = std::move(table);
    return record;
}

} // namespace

class ConfigParameterFiles : public ConfigWorkspaceFixture {
protected:
    // Every test file lives in the fixture's per-test folder, so the tests do not see each other's
    // files.
    QString PathOf(const char* name) const { return QDir(currentFolder.path()).filePath(QString::fromUtf8(name)); }

    void Write(const QString& path, const char* model, const QList<ParameterPair>& pairs)
    {
        // A fatal assertion inside a void helper returns only from the helper; the calling test
        // continues after it.
        ASSERT_TRUE(WriteParameterFile(path, {QString::fromUtf8(model), pairs}));
    }

    void FillScreen()
    {
        Edit(0, "DevID")->setText(QStringLiteral("70"));
        Edit(0, "Damp")->setText(QStringLiteral("5"));
        // The double space in the tag checks that inner spaces survive a save and an open.
        Edit(0, "Tag")->setText(QStringLiteral("TT  101"));
        Edit(2, "OutHigh")->setText(QStringLiteral("20"));
        Parameter(2, "Mode").comboCtrl->setCurrentIndex(1);
        // The values as a check takes them from the screen.
        ASSERT_TRUE(workspace->CheckAllPages());
    }

    // What the controls show; a value outside the list shows as the list's placeholder.
    QStringList Screen() const
    {
        // Values are read in page order: DevID, Damp and Tag on page 0, then OutHigh and Mode on
        // page 2.
        const QComboBox* mode = Parameter(2, "Mode").comboCtrl;
        return {Edit(0, "DevID")->text(), Edit(0, "Damp")->text(), Edit(0, "Tag")->text(), Edit(2, "OutHigh")->text(),
                mode->currentIndex() >= 0 ? mode->currentText() : mode->placeholderText()};
    }
};

TEST_F(ConfigParameterFiles, SaveThenOpenGivesBackEveryValueInPageOrder)
{
    FillScreen();
    // An unticked parameter is saved with the value it last had, not its screen text.
    Parameter(0, "Damp").valueText = QStringLiteral("3");
    Parameter(0, "Damp").labelCheck->setChecked(false);
    const QString path = PathOf("saved.xml");
    // The next file dialog answers with this path.
    messages.FileDialogs().QueuePaths({path});

    workspace->OnSave();

    ASSERT_EQ(messages.FileDialogs().Requests().size(), 1);
    // The proposed name is the model name followed by "Config.xml", in the current directory; for
    // model "TST-1" that is "TST-1Config.xml".
    EXPECT_EQ(messages.FileDialogs().Requests().first().proposedPath, QDir::current().filePath(QStringLiteral("TST-1Config.xml")));
    EXPECT_TRUE(messages.FileDialogs().Requests().first().save);
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter File Save Successfully！"));
    EXPECT_EQ(workspace->Progress()->value(), CMyProgressCtrl::kMaximum);
    EXPECT_TRUE(BusyButtonsEnabled());
    ParameterFileRecord saved;
    ASSERT_TRUE(ReadParameterFile(path, saved));
    EXPECT_EQ(saved.modelName, QStringLiteral("TST-1"));
    // The pairs follow page order and include DownloadConfirm with an empty value. Mode is saved
    // as the combo's text, not its index.
    const QList<ParameterPair> expected = Pairs({{"DevID", "70"}, {"Damp", "3"}, {"Tag", "TT  101"}, {"OutHigh", "20"},
                                                {"Mode", "乙"}, {"DownloadConfirm", ""}});
    EXPECT_EQ(saved.pairs, expected);

    // The screen is changed before opening, so the restored values can only come from the file.
    Edit(0, "DevID")->setText(QStringLiteral("1"));
    Edit(0, "Tag")->clear();
    Parameter(2, "Mode").comboCtrl->setCurrentIndex(0);
    messages.FileDialogs().QueuePaths({path});
    workspace->OnOpen();

    // Damp comes back as the saved "3": opening sets a control whether or not its parameter is
    // ticked.
    EXPECT_EQ(Screen(), (QStringList{"70", "3", "TT  101", "20", "乙"}));
    EXPECT_EQ(Parameter(2, "DownloadConfirm").valueText, QString());
    EXPECT_EQ(Parameter(0, "Tag").treeItem->text(0), QStringLiteral("Tag : TT  101"));
    EXPECT_EQ(workspace->Progress()->value(), CMyProgressCtrl::kMaximum);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_TRUE(BusyButtonsEnabled());
    // The last dialog request was an open, not a save.
    EXPECT_FALSE(messages.FileDialogs().Requests().last().save);
}

TEST_F(ConfigParameterFiles, NothingIsSavedWhenTheDialogIsCancelledOrAValueIsRefused)
{
    FillScreen();
    workspace->OnSave();  // no path queued: cancelled
    EXPECT_TRUE(QDir(currentFolder.path()).entryList(QDir::Files).isEmpty());
    // A cancelled save leaves the status line as it was.
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Please Upload Parameters"));
    EXPECT_TRUE(BusyButtonsEnabled());

    Edit(2, "OutHigh")->clear();
    messages.FileDialogs().QueuePaths({PathOf("refused.xml")});
    workspace->OnSave();
    EXPECT_FALSE(QFile::exists(PathOf("refused.xml")));
    // The caption and the refusal text are joined with no space between them.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|Upper limit of outputCan Not Be Null！")});
    // The page holding the refused value is brought into view.
    EXPECT_EQ(ShownPage(), QStringLiteral("Output"));
    EXPECT_TRUE(BusyButtonsEnabled());

    // A name typed without an extension gets ".xml".
    Edit(2, "OutHigh")->setText(QStringLiteral("20"));
    messages.FileDialogs().QueuePaths({PathOf("plain")});
    workspace->OnSave();
    EXPECT_TRUE(QFile::exists(PathOf("plain.xml")));
}

TEST_F(ConfigParameterFiles, AnInterruptedSaveKeepsThePreviousFile)
{
    struct Case {
        const char* language;
        const char* status;
    };
    const Case cases[] = {{"English", "Parameter File Save Failed！！"}, {"", "保存失败！"}};
    const QString path = PathOf("kept.xml");
    Write(path, "TST-1", Pairs({{"DevID", "1"}}));
    const QByteArray previous = ReadBytes(path);
    // The save's temporary file cannot be written.
    ASSERT_TRUE(QDir().mkdir(TemporarySavePath(path)));
    FillScreen();
    for (const Case& c : cases) {
        SetLanguage(c.language);
        messages.FileDialogs().QueuePaths({path});
        workspace->OnSave();
        EXPECT_EQ(workspace->StatusLine()->text(), QString::fromUtf8(c.status));
        // The target must stay byte for byte as it was; the failure shows only on the status line,
        // with no message box.
        EXPECT_EQ(ReadBytes(path), previous);
        EXPECT_TRUE(messages.Messages().isEmpty());
        EXPECT_TRUE(BusyButtonsEnabled());
    }
}

TEST_F(ConfigParameterFiles, OpenRefusesUnreadableFilesAndFilesOfAnotherModel)
{
    struct Case {
        const char* language;
        const char* content;  // null: a parameter file of model "TST-2"
        const char* message;
    };
    // The last three rows are raw contents: tags that do not close in order, a root with another
    // name, and a Model root without its attribute. Each is reported as a read failure.
    const Case cases[] = {
        {"English", nullptr, "Error|Current Selected Type Is Different From Config File Type."},
        {"", nullptr, "Error|当前所选型号与配置文件型号不同。"},
        {"English", "<Model Model=\"TST-1\"><DevID>5</Model>",
         "Error|Fail To Read Config File！Please Select The Correct File Or Configure By Manual."},
        {"", "<Parameters Model=\"TST-1\"><DevID>5</DevID></Parameters>", "Error|配置文件读取失败！请正确选择文件或进行手动组态。"},
        {"English", "<Model><DevID>5</DevID></Model>",
         "Error|Fail To Read Config File！Please Select The Correct File Or Configure By Manual."},
    };
    FillScreen();
    // Screen and valueText are fixed before the loop, and every row must find them unchanged after
    // its refusal.
    Parameter(0, "DevID").valueText = QStringLiteral("70");
    const QString path = PathOf("other.xml");
    for (const Case& c : cases) {
        SetLanguage(c.language);
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.content);
        } else {
            Write(path, "TST-2", Pairs({{"DevID", "5"}, {"Tag", "x"}}));
        }
        // Clearing the messages makes each row see only its own message.
        messages.Clear();
        messages.FileDialogs().QueuePaths({path});
        workspace->OnOpen();
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Screen(), (QStringList{"70", "5", "TT  101", "20", "乙"}));
        EXPECT_EQ(Parameter(0, "DevID").valueText, QStringLiteral("70"));
        EXPECT_TRUE(BusyButtonsEnabled());
    }
}

TEST_F(ConfigParameterFiles, AFileSetsOnlyTheParametersWithItsKeysAndTheLastOfTwoValuesWins)
{
    FillScreen();
    Write(PathOf("part.xml"), "TST-1",
          Pairs({{"Damp", "8"}, {"Unknown", "1"}, {"devid", "9"}, {"OutHigh", "12"}, {"OutHigh", "13"}, {"Mode", "丙"}}));
    // The bar is started at 100 so the check below shows that the open drives it to its maximum.
    workspace->Progress()->StartProgress(100);
    messages.FileDialogs().QueuePaths({PathOf("part.xml")});

    workspace->OnOpen();

    // "Unknown" here is the combo's placeholder, shown because "丙" matches no item. It is not the
    // file's "Unknown" key, which is ignored, as is "devid". OutHigh takes 13, the later of its
    // two values.
    EXPECT_EQ(Screen(), (QStringList{"70", "8", "TT  101", "13", "Unknown"}));
    // The parameter keeps the file's value even though the combo could not show it.
    EXPECT_EQ(Parameter(2, "Mode").valueText, QStringLiteral("丙"));
    EXPECT_EQ(workspace->Progress()->value(), CMyProgressCtrl::kMaximum);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(ConfigParameterFiles, TheDefaultButtonReadsTheFileOfTheModelsInputType)
{
    // The default files are looked up under this folder relative to the current directory.
    QDir().mkpath(PathOf("ConfigFile/ConfigXML/DefalutParameter"));
    // Default files are not checked against the model.
    Write(PathOf("ConfigFile/ConfigXML/DefalutParameter/TCConfig.xml"), "MPL-T11", Pairs({{"DevID", "11"}, {"Damp", "2"}}));
    Write(PathOf("ConfigFile/ConfigXML/DefalutParameter/UniversalConfig.xml"), "MPL-U22", Pairs({{"DevID", "22"}}));
    struct Case {
        const char* language;
        const char* inputType;
        const char* devId;  // null: the default file cannot be read
    };
    const Case cases[] = {
        {"English", "TC", "11"},
        {"English", "UniV", "22"},
        {"English", "RTD", nullptr},  // the file is missing
        {"", "RTD", nullptr},
        {"English", "Pt", nullptr},  // no default file for this input type
        {"English", "tc", nullptr},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        // The file OnDefault reads is chosen from the model's input type at the time of the call.
        ConfigData().currentModel.SMapleZorv.inputType = QString::fromUtf8(c.inputType);
        // DevID is reset each row so that a failing row can show the screen was left alone.
        Edit(0, "DevID")->setText(QStringLiteral("70"));
        messages.Clear();

        workspace->OnDefault();

        if (c.devId) {
            EXPECT_EQ(Edit(0, "DevID")->text(), QString::fromUtf8(c.devId)) << c.inputType;
            EXPECT_TRUE(messages.Messages().isEmpty());
        } else {
            EXPECT_EQ(Edit(0, "DevID")->text(), QStringLiteral("70"));
            // The English text is the same as for a failed open, while the other language has
            // wording of its own for default files.
            EXPECT_EQ(messages.Texts(),
                      QStringList{IsEnglish() ? QStringLiteral("Error|Fail To Read Config File！Please Select The Correct File "
                                                               "Or Configure By Manual.")
                                              : QStringLiteral("Error|缺省文件读取失败！请正确选择文件或进行手动组态。")})
                << c.inputType;
        }
        EXPECT_TRUE(BusyButtonsEnabled());
    }
}

TEST_F(ConfigParameterFiles, OpeningAFileSelectsTheGraduationOfItsSensorType)
{
    CConfigXmlData& data = ConfigData();
    // "Cu50" sits in both groups with different codes and tables, so the result shows which group
    // the lookup used.
    data.graduationMapleZorv = {
        {QStringLiteral("TC"), 2, {Graduation("K", 3, {1}), Graduation("Cu50", 99, {2})}},
        {QStringLiteral("RTD"), 1, {Graduation("Pt100", 5, {10, 11}), Graduation("Cu50", 6, {20, 21, 22})}},
    };
    data.currentModel.SMapleZorv.inputType = QStringLiteral("RTD");
    // The current graduation starts as Pt100 from the RTD group, the group of the model's input
    // type.
    data.currentModel.currentGraduationMapleZorv = Graduation("Pt100", 5, {10, 11});
    // Written as this program writes Maple files: the device type comes first.
    const QString path = PathOf("cu50.xml");
    Write(path, "TST-1",
          Pairs({{"DevType", "热电阻型"}, {"DevID", "1"}, {"DatePickerDev", "2024-3-7"}, {"DevFirmVer", "1.00"},
                 {"Graduation", "Cu50"}, {"TemOffset", "0.00"}}));
    messages.FileDialogs().QueuePaths({path});

    workspace->OnOpen();

    const GraduationRecord& current = data.currentModel.currentGraduationMapleZorv;
    EXPECT_EQ(current.strDisplay, QStringLiteral("Cu50"));
    // Code 6 and table {20, 21, 22} come from the RTD group's Cu50, not the TC group's (99, {2}),
    // so the lookup stays within the input type's group.
    EXPECT_EQ(current.inputTypeCode, 6);
    EXPECT_EQ(current.table, (QList<int>{20, 21, 22}));

    // A graduation the model's group does not have leaves the current one alone.
    Write(path, "TST-1", Pairs({{"DevType", "热电阻型"}, {"a", ""}, {"b", ""}, {"c", ""}, {"Graduation", "K"}}));
    messages.FileDialogs().QueuePaths({path});
    workspace->OnOpen();
    EXPECT_EQ(current.strDisplay, QStringLiteral("Cu50"));
    EXPECT_EQ(current.inputTypeCode, 6);
}
