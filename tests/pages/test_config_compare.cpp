/*
 * Tests the compare of the configuration pages with the device or with a parameter file.
 * ConfigCompare runs a Maple workspace over a simulated device whose family records every register
 * write and can make chosen addresses fail; the compare window reads the ticked parameters as an
 * upload does, lists them against the pages or a file, can tick the differing ones, and Download
 * then writes only those. ShownState snapshots every control, the tree and the current graduation
 * so a test can prove a compare changed nothing shown. CedarCompare takes the same path through
 * the Cedar download with its question and closing command, and the last tests repeat the
 * no-difference check over Cedar, Larch, Rowan, Vesk and Alder workspaces.
 */
#include "ConfigCompareDlg.h"
#include "ConfigComparison.h"
#include "ConfigDlg.h"
#include "CedarCommands.h"
#include "AlderFixture.h"
#include "CedarPageFixture.h"
#include "ConfigMapleCodes.h"
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "DeviceEngine.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "ParameterFile.h"
#include "TestPaths.h"
#include "VeskPageFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace {

// A Maple device that notes every register address a request writes, and answers the
// requests to its broken addresses with a wrong command echo (the transfer fails).
struct DeviceWatch {
    // Addresses in write order with repeats kept; TakeWritten drains the list and collapses
    // adjacent repeats.
    QList<uint16_t> written;
    // Addresses answered with a wrong echo; Break adds to it.
    QSet<uint16_t> broken;
};

class WatchedMaple : public MapleFamily {
public:
    // The watch is shared with the fixture, which reads and changes it through line->WithEngine.
    explicit WatchedMaple(std::shared_ptr<DeviceWatch> watch) : m_watch(std::move(watch)) {}

    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override
    {
        // Requests to other addresses get the normal Maple handling, so only broken addresses
        // misbehave.
        if (!m_watch->broken.contains(request.address))
            return MapleFamily::Handle(request, memory);
        DeviceFields reply = request;
        // Only the command byte changes: adding 0x10 makes the echo mismatch the request while
        // address and data stay as sent.
        reply.command = static_cast<uint8_t>(request.command + 0x10);
        return DeviceAnswer::Reply(reply);
    }

protected:
    void WriteStored(RegisterMemory& memory, uint16_t address, int cells, uint32_t value) override
    {
        // A broken address never gets here, because Handle answers it before the Maple handling
        // runs, so only writes that reach register memory are noted.
        m_watch->written.append(address);
        MapleFamily::WriteStored(memory, address, cells, value);
    }

private:
    std::shared_ptr<DeviceWatch> m_watch;
};

// Everything the workspace shows of its pages: each page's visibility, every control of
// every page (text, selection, tick, visibility), the tree and the parameters' values,
// and the sensor type the pages check and scale with.
QStringList ShownState(const ConfigDlg& workspace)
{
    QStringList state;
    // Pages are walked in the workspace's order, so two snapshots compare line by line.
    for (const CMyDlgST* page : workspace.Pages()) {
        state << QStringLiteral("page shown %1").arg(page->isVisible());
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            QString text;
            // The first matching widget kind wins; a combo contributes current text, placeholder
            // and item count, so a changed list or a cleared selection shows up, and a button adds
            // its checked state to its text.
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                text = edit->text();
            else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                text = QStringLiteral("%1/%2/%3").arg(combo->currentText(), combo->placeholderText()).arg(combo->count());
            else if (const auto* label = qobject_cast<const QLabel*>(widget))
                text = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                text = button->text() + QString::number(button->isChecked());
            // Widgets of no listed kind still add their class name and hidden flag, so showing or
            // hiding any child changes the snapshot.
            state << QStringLiteral("%1 %2 hidden %3").arg(QString::fromLatin1(widget->metaObject()->className()), text).arg(widget->isHidden());
        }
        // The parameters' valueText is included because a compare could change it without touching
        // any control.
        for (const CConfigObjProcess* object : page->pageInfo.objects)
            state << object->keyName + QStringLiteral(" = ") + object->valueText;
    }
    const QTreeWidget* tree = workspace.Tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int child = 0; child < tree->topLevelItem(i)->childCount(); ++child)
            state << tree->topLevelItem(i)->child(child)->text(0);
    }
    // The current graduation is global state a compare's read can switch, so it is part of what
    // must stay the same.
    state << CurrentGraduation().strDisplay + CurrentGraduation().unit;
    return state;
}

QString ScreenshotFile(const char* name)
{
    // Screenshots go next to the test binary; mkpath creates the folder when missing and succeeds
    // when it exists.
    const QString folder = BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QString::fromLatin1(name);
}

// Makes the current model's page positions name these pages.
void BindPages(const std::array<const char*, 3>& pages)
{
    // Changes the model record in the global configuration data, so pages built afterwards are the
    // ones named here.
    ModelVersionRecord& model = ConfigData().currentModel;
    model.typeDlgDevInfo = QString::fromLatin1(pages[0]);
    model.typeDlgInput = QString::fromLatin1(pages[1]);
    model.typeDlgOutput = QString::fromLatin1(pages[2]);
}

// Right after an upload the device holds what the pages show: a compare of every
// parameter finds no difference and leaves the pages as they were. `device` names the
// case in a failure.
void ExpectNothingDiffersAfterAnUpload(CCommManager& manager, const std::string& device)
{
    // A model with no device information page bound would make the no-difference check
    // meaningless.
    ASSERT_FALSE(ConfigData().currentModel.typeDlgDevInfo.isEmpty()) << device;
    QWidget owner;
    ConfigDlg workspace(&manager, &owner);
    workspace.BuildPages();
    ASSERT_TRUE(workspace.UploadAllPages()) << device;
    const QStringList shown = ShownState(workspace);

    workspace.OnCompare();

    ASSERT_NE(workspace.CompareWindow(), nullptr) << device << ": " << workspace.StatusLine()->text().toStdString();
    const QList<ConfigComparison::Row>& rows = workspace.CompareWindow()->Comparison().Rows();
    // More rows than pages rules out a compare that read almost nothing.
    EXPECT_GT(rows.size(), workspace.Pages().size()) << device;
    // The status counts every row, so with no difference it reads 0 of the total.
    EXPECT_EQ(workspace.StatusLine()->text(), QStringLiteral("Compare complete, differing parameters: 0 of %1").arg(rows.size()))
        << device;
    EXPECT_EQ(ShownState(workspace), shown) << device;
}

} // namespace

// The Maple workspace of model MPL-R11 (a Pt100 isolator) over a simulated device.
class ConfigCompare : public MaplePageFixture {
protected:
    // The fixture's device uses WatchedMaple sharing m_watch, so the tests see its writes and can
    // break addresses.
    std::unique_ptr<DeviceFamily> MakeFamily() const override { return std::make_unique<WatchedMaple>(m_watch); }

    void Build()
    {
        // The workspace is shown at a fixed size so isVisible reports true for its windows and
        // grab renders them.
        UseModel(QStringLiteral("MPL-R11"));
        workspace = std::make_unique<ConfigDlg>(&manager);
        workspace->resize(900, 600);
        workspace->show();
        workspace->BuildPages();
    }

    // Uploaded and downloaded once, so that the pages show the device's values and the
    // marks of a write; then two values changed in the device behind the pages' back.
    void ChangeTwoValuesInTheDevice()
    {
        // The table shows these cells as 100 and 20.500 after the upload.
        SetCell(MapleFamily::kUpperCH1, 400);
        SetCell(MapleFamily::kOutputUpper, 20500);
        // The download puts the write marks on the pages while the device keeps the same values.
        ASSERT_TRUE(workspace->UploadAllPages());
        ASSERT_TRUE(workspace->DownloadAllPages());
        SetCell(MapleFamily::kUpperCH1, 450);       // 150 °C instead of 100
        SetCell(MapleFamily::kOutputUpper, 19500);  // 19.5 mA instead of 20.5
    }

    // Dereferences without a check: the key must exist on the built pages.
    CConfigObjProcess& Object(const char* key) const { return *workspace->FindObject(QString::fromLatin1(key)); }

    // CompareWindow is null when no compare succeeded, which is why the tests assert it first.
    ConfigCompareDlg& Window() const { return *workspace->CompareWindow(); }

    // "page|parameter|reference|device|difference" of every row of the compare table.
    QStringList TableRows() const
    {
        QStringList rows;
        const QTableWidget* table = Window().Table();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            // Cells are joined with '|', so an empty cell shows as two bars in a row, as in the
            // not-in-the-file row.
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The rows marked as differing.
    QStringList DifferingRows() const { return TableRows().filter(QString::fromUtf8("|≠")); }

    QStringList Headers() const
    {
        QStringList headers;
        for (int c = 0; c < Window().Table()->columnCount(); ++c)
            headers << Window().Table()->horizontalHeaderItem(c)->text();
        return headers;
    }

    QStringList TickedKeys() const
    {
        QStringList keys;
        for (const CMyDlgST* page : workspace->Pages()) {
            for (const CConfigObjProcess* object : page->pageInfo.objects) {
                // A parameter without a tick box is never listed.
                if (object->labelCheck && object->labelCheck->isChecked())
                    keys << object->keyName;
            }
        }
        return keys;
    }

    // The registers written since the last call, in order; a write repeated at once (the
    // retry of a reply that came late on a busy machine) counts once.
    QList<uint16_t> TakeWritten()
    {
        // std::exchange hands back the list and leaves the watch empty, so the next call sees only
        // later writes.
        QList<uint16_t> written = line->WithEngine([this](DeviceEngine&) { return std::exchange(m_watch->written, {}); });
        // std::unique drops only adjacent repeats: an address written again after another one
        // still appears twice.
        written.erase(std::unique(written.begin(), written.end()), written.end());
        return written;
    }

    void Break(uint16_t address)
    {
        // WithEngine runs the lambda before it returns, so capturing address by reference is
        // valid.
        line->WithEngine([&](DeviceEngine&) { m_watch->broken.insert(address); });
    }

    QString Status() const { return workspace->StatusLine()->text(); }

    std::unique_ptr<ConfigDlg> workspace;

private:
    std::shared_ptr<DeviceWatch> m_watch = std::make_shared<DeviceWatch>();
};

TEST_F(ConfigCompare, ReadsTheTickedParametersWithoutChangingWhatThePagesShow)
{
    Build();
    ChangeTwoValuesInTheDevice();
    // Unticked parameters are not read; the pages' own text counts, not their last value.
    Object("OutBreak").labelCheck->setChecked(false);
    // 3.000 is typed but not uploaded, so it is the reference for Short Alarm while the device
    // holds 3.600.
    Object("OutShort").editCtrl->setText(QStringLiteral("3.000"));
    const QStringList shown = ShownState(*workspace);
    // Register contents and the closing-command count are taken before the compare to prove it
    // reads and never writes.
    const std::map<uint16_t, uint16_t> cells = Cells();
    const int closingCommands = ClosingCommands();
    // Drains the writes of the download in ChangeTwoValuesInTheDevice.
    TakeWritten();

    workspace->CompareButton()->click();

    ASSERT_NE(workspace->CompareWindow(), nullptr) << Status().toStdString();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Compare With The Device"));
    EXPECT_EQ(Headers(), (QStringList{"Page", "Parameter", "On The Pages", "In The Device", "Difference"}));
    // 14 rows, not 15: the unticked OutBreak is not read.
    EXPECT_EQ(TableRows(), (QStringList{
                               "Device Information|Device Type|Thermal Res|Thermal Res|",
                               "Device Information|Device Number|240307|240307|",
                               "Device Information|Inspection Date|2024-3-7|2024-3-7|",
                               "Device Information|Firmware Version|1.05|1.05|",
                               "Input|Sensor Type|Pt100|Pt100|",
                               "Input|Offset|0.00|0.00|",
                               "Input|Upper range|100|150|≠",
                               "Input|Lower range|0|0|",
                               "Output|Damping|1|1|",
                               "Output|Output Upper|20.500|19.500|≠",
                               "Output|Output Lower|3.800|3.800|",
                               "Output|Upper Alarm|21.000|21.000|",
                               "Output|Lower Alarm|3.600|3.600|",
                               "Output|Short Alarm|3.000|3.600|≠",
                           }));
    EXPECT_EQ(Window().Summary()->text(), QStringLiteral("Compared with the pages, differing parameters: 3 of 14"));
    EXPECT_EQ(Status(), QStringLiteral("Compare complete, differing parameters: 3 of 14"));
    EXPECT_EQ(ShownState(*workspace), shown);
    // Read as an upload reads, closing command included; nothing written.
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(TakeWritten(), QList<uint16_t>{});
    // The read ends with a closing command, as an upload does, so the count grows though nothing
    // is written.
    EXPECT_GT(ClosingCommands(), closingCommands);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ConfigCompare, TicksExactlyTheDifferencesAndDownloadWritesOnlyThem)
{
    Build();
    ChangeTwoValuesInTheDevice();
    workspace->CompareButton()->click();
    ASSERT_NE(workspace->CompareWindow(), nullptr) << Status().toStdString();
    // Typed after the compare: the ticks follow what the pages show when they are set.
    Object("TemLowerCH1").editCtrl->setText(QStringLiteral("10"));
    TakeWritten();
    const int closingCommands = ClosingCommands();
    const int tableDownloads = TableDownloads();

    // Ticking compares what the pages show now: TemLowerCH1 reads 10 against the device's 0, a
    // third difference after the compare.
    Window().TickButton()->click();

    // Only the three differing keys stay ticked; every other parameter's tick is cleared.
    EXPECT_EQ(TickedKeys(), (QStringList{"TemUpperCH1", "TemLowerCH1", "OutHigh"}));
    EXPECT_EQ(DifferingRows(), (QStringList{"Input|Upper range|100|150|≠", "Input|Lower range|10|0|≠",
                                            "Output|Output Upper|20.500|19.500|≠"}));
    EXPECT_EQ(Status(), QStringLiteral("Differing parameters ticked: 3; Download writes them"));

    workspace->DownloadButton()->click();

    EXPECT_EQ(Status(), QStringLiteral("Parameter Download Complete!"));
    // Writes follow page order, one register per ticked parameter.
    EXPECT_EQ(TakeWritten(), (QList<uint16_t>{MapleFamily::kUpperCH1, MapleFamily::kLowerCH1, MapleFamily::kOutputUpper}));
    EXPECT_GT(ClosingCommands(), closingCommands);
    // The sensor type was not ticked: no reference tables.
    EXPECT_EQ(TableDownloads(), tableDownloads);

    workspace->CompareButton()->click();
    // The new compare reads only the three ticked parameters, which now match the device.
    EXPECT_EQ(Status(), QStringLiteral("Compare complete, differing parameters: 0 of 3"));
    Window().TickButton()->click();
    EXPECT_EQ(Status(), QStringLiteral("No parameter differs: the ticks are unchanged"));
    EXPECT_EQ(TickedKeys(), (QStringList{"TemUpperCH1", "TemLowerCH1", "OutHigh"}));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ConfigCompare, AgainstAParameterFileTheFilesValuesAreTakenAndTheDifferencesWritten)
{
    Build();
    ChangeTwoValuesInTheDevice();
    // The file keeps the values the device had before the change; the pages then move on.
    ASSERT_TRUE(workspace->UploadAllPages());
    const QString golden = portFolder.filePath(QStringLiteral("golden.xml"));
    ParameterFileRecord file;
    file.modelName = QStringLiteral("MPL-R11");
    // The pairs follow page and parameter order, which is why indexes 6 and 9 name TemUpperCH1 and
    // OutHigh, as the asserts below check.
    for (const CMyDlgST* page : workspace->Pages()) {
        for (const CConfigObjProcess* object : page->pageInfo.objects)
            file.pairs.append({object->keyName, object->valueText});
    }
    // The file goes back to the values before the device change: 100 against the device's 150,
    // 20.500 against 19.500.
    file.pairs[6].value = QStringLiteral("100");      // TemUpperCH1
    file.pairs[9].value = QStringLiteral("20.500");   // OutHigh
    ASSERT_EQ(file.pairs[6].key, QStringLiteral("TemUpperCH1"));
    ASSERT_EQ(file.pairs[9].key, QStringLiteral("OutHigh"));
    ASSERT_TRUE(WriteParameterFile(golden, file));
    // Typed on the pages only; the file keeps the uploaded 0, which equals the device, so this
    // parameter is no difference in the file compare.
    Object("TemLowerCH1").editCtrl->setText(QStringLiteral("20"));

    workspace->CompareButton()->click();
    ASSERT_NE(workspace->CompareWindow(), nullptr) << Status().toStdString();
    messages.FileDialogs().QueuePaths({golden});
    Window().FileButton()->click();

    // After a file compare the reference column names the file.
    EXPECT_EQ(Headers().value(2), QStringLiteral("In The File"));
    EXPECT_EQ(DifferingRows(), (QStringList{"Input|Upper range|100|150|≠", "Output|Output Upper|20.500|19.500|≠"}));
    // 15 rows, because here every parameter is ticked.
    EXPECT_EQ(Window().Summary()->text(), QStringLiteral("Compared with the file golden.xml, differing parameters: 2 of 15"));
    TakeWritten();

    Window().TickButton()->click();

    EXPECT_EQ(Status(), QStringLiteral("The file's values are on the pages, differing parameters ticked: 2; Download writes them"));
    EXPECT_EQ(TickedKeys(), (QStringList{"TemUpperCH1", "OutHigh"}));
    // Ticking against a file copies the file's values onto the pages, so TemLowerCH1's typed 20
    // gives way to the file's 0.
    EXPECT_EQ(Object("TemUpperCH1").editCtrl->text(), QStringLiteral("100"));
    EXPECT_EQ(Object("TemLowerCH1").editCtrl->text(), QStringLiteral("0"));
    workspace->DownloadButton()->click();
    EXPECT_EQ(Status(), QStringLiteral("Parameter Download Complete!"));
    EXPECT_EQ(TakeWritten(), (QList<uint16_t>{MapleFamily::kUpperCH1, MapleFamily::kOutputUpper}));
    // The registers are back to 400 and 20500, the values before the device change.
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 400);
    EXPECT_EQ(Cell(MapleFamily::kOutputUpper), 20500);

    // A parameter the file does not have is not compared, and not ticked.
    file.pairs.removeAt(9);
    ASSERT_TRUE(WriteParameterFile(golden, file));
    SetCell(MapleFamily::kOutputUpper, 19500);
    // Toggling twice, to none and back to all, ticks every parameter again after the previous tick
    // left only two.
    workspace->OnSelectToggle();
    workspace->OnSelectToggle();
    workspace->CompareButton()->click();
    messages.FileDialogs().QueuePaths({golden});
    Window().FileButton()->click();
    EXPECT_TRUE(DifferingRows().isEmpty()) << DifferingRows().join(QLatin1Char('\n')).toStdString();
    // A missing key gives an empty reference cell and its own verdict instead of a difference.
    EXPECT_TRUE(TableRows().contains(QStringLiteral("Output|Output Upper||19.500|Not in the file")));
    EXPECT_EQ(Window().Summary()->text(),
              QStringLiteral("Compared with the file golden.xml, differing parameters: 0 of 15, not in the file: 1"));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ConfigCompare, AFileThatDoesNotReadOrIsOfAnotherModelIsRefused)
{
    Build();
    ChangeTwoValuesInTheDevice();
    const QString otherModel = portFolder.filePath(QStringLiteral("other.xml"));
    // A readable file of model MPL-T11L, which differs from the workspace's MPL-R11.
    ASSERT_TRUE(WriteParameterFile(otherModel, {QStringLiteral("MPL-T11L"), {{"TemUpperCH1", "100"}}}));
    const QString broken = portFolder.filePath(QStringLiteral("broken.xml"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    // XML cut off mid-tag, so the file cannot be read.
    brokenFile.write("<?xml version=\"1.0\"?><Tessel");
    brokenFile.close();
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {otherModel, "Error|Current Selected Type Is Different From Config File Type."},
        {broken, "Error|Fail To Read Config File！Please Select The Correct File Or Configure By Manual."},
        {QString(), nullptr},  // the dialog cancelled
    };
    workspace->CompareButton()->click();
    ASSERT_NE(workspace->CompareWindow(), nullptr) << Status().toStdString();
    const QStringList rows = TableRows();
    for (const auto& c : cases) {
        messages.Clear();
        // Each refusal, and the cancel, leave the reference column on the pages and the rows
        // unchanged.
        messages.FileDialogs().QueuePaths({c.path});
        Window().FileButton()->click();
        EXPECT_EQ(messages.Texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.path.toStdString();
        EXPECT_EQ(Headers().value(2), QStringLiteral("On The Pages"));
        EXPECT_EQ(TableRows(), rows);
    }
    // Every click opened the dialog once, captioned Compare With A File.
    EXPECT_EQ(messages.FileDialogs().Requests().size(), 3);
    EXPECT_EQ(messages.FileDialogs().Requests().value(0).caption, QStringLiteral("Compare With A File"));
}

TEST_F(ConfigCompare, AFailedReadStopsTheCompareAndChangesNothingShown)
{
    Build();
    ASSERT_TRUE(workspace->UploadAllPages());
    // The device's sensor type is read (and becomes the current one in the read) before
    // the read of the range fails.
    SetCell(MapleFamily::kYearAndGraduation, (Cell(MapleFamily::kYearAndGraduation) & 0xFF00) | 3);
    // Reading the upper range now fails, after the sensor type has been read.
    Break(MapleFamily::kUpperCH1);
    const QStringList shown = ShownState(*workspace);
    const std::map<uint16_t, uint16_t> cells = Cells();

    workspace->CompareButton()->click();

    EXPECT_EQ(Status(), QStringLiteral("Compare failed: reading Input from the device failed; the pages are unchanged"));
    EXPECT_EQ(workspace->CompareWindow(), nullptr);
    EXPECT_EQ(ShownState(*workspace), shown);
    // The sensor type read during the failed compare is not left current.
    EXPECT_EQ(CurrentGraduation().strDisplay, QStringLiteral("Pt100"));
    EXPECT_EQ(Cells(), cells);
    // The device manager's own message, as an upload shows it.
    EXPECT_EQ(messages.Texts(), (QStringList{"error|Communication failure"}));
}

TEST_F(ConfigCompare, RefusedWhileAnotherOperationRunsWithNothingTickedAndOnceThePagesAreRebuilt)
{
    Build();
    ChangeTwoValuesInTheDevice();
    const int closingCommands = ClosingCommands();
    const QString busy = QStringLiteral("Another device operation is running, please wait");
    {
        // While this DeviceOperation lives the compare button is disabled, and a direct OnCompare
        // is refused with the busy status.
        DeviceOperation running("test upload");
        EXPECT_FALSE(workspace->CompareButton()->isEnabled());
        workspace->OnCompare();
        EXPECT_EQ(Status(), busy);
    }
    workspace->OnSelectToggle();  // Select None
    // With nothing ticked the compare stops before any request: the closing-command count is
    // unchanged and no window opens.
    workspace->CompareButton()->click();
    EXPECT_EQ(Status(), QStringLiteral("Compare: no parameter is ticked"));
    EXPECT_EQ(ClosingCommands(), closingCommands);
    EXPECT_EQ(workspace->CompareWindow(), nullptr);

    workspace->OnSelectToggle();  // Select All
    workspace->CompareButton()->click();
    ASSERT_NE(workspace->CompareWindow(), nullptr) << Status().toStdString();
    {
        DeviceOperation running("test upload");
        EXPECT_FALSE(Window().TickButton()->isEnabled());
        Window().OnTickDifferences();
        EXPECT_EQ(Status(), busy);
    }
    const QStringList ticked = TickedKeys();
    // After BuildPages every action of the open window refuses with the same status, keeps the
    // ticks and opens no file dialog.
    ASSERT_TRUE(workspace->BuildPages());
    for (void (ConfigCompareDlg::*action)() :
         {&ConfigCompareDlg::OnTickDifferences, &ConfigCompareDlg::OnComparePages, &ConfigCompareDlg::OnCompareFile}) {
        // The status is cleared first so each action must set the message itself.
        workspace->StatusLine()->clear();
        (Window().*action)();
        EXPECT_EQ(Status(), QStringLiteral("The pages were rebuilt since the compare; compare again"));
    }
    EXPECT_EQ(TickedKeys(), ticked);
    EXPECT_TRUE(messages.FileDialogs().Requests().isEmpty());
}

TEST_F(ConfigCompare, SpeaksTheProgramsLanguage)
{
    const struct {
        const char* language;
        const char* compare;
        const char* title;
        QStringList headers;
        QStringList buttons;
        QStringList differing;
        const char* status;
        const char* ticked;
        const char* screenshot;
    } cases[] = {
        {"English", "Compare", "Compare With The Device",
         {"Page", "Parameter", "On The Pages", "In The Device", "Difference"},
         {"Compare With The Pages", "Compare With A File…", "Tick The Differing Parameters", "Close"},
         {"Input|Upper range|100|150|≠", "Output|Output Upper|20.500|19.500|≠"},
         "Compare complete, differing parameters: 2 of 15", "Differing parameters ticked: 2; Download writes them",
         "compare-table-en.png"},
        {"Chinese", "比较", "与设备比较",
         {"页面", "参数", "页面上的值", "设备中的值", "差异"},
         {"与页面比较", "与参数文件比较…", "勾选不同的参数", "关闭"},
         {"输入|量程上限|100|150|≠", "输出|输出上限|20.500|19.500|≠"},
         "比较完成：15个参数中有2个不同", "已勾选2个不同的参数，下载参数将写入它们", "compare-table-zh.png"},
    };
    for (const auto& c : cases) {
        // Build runs per case, so the workspace and its captions are created after the language is
        // set.
        g_strLanguage = QString::fromLatin1(c.language);
        Build();
        ChangeTwoValuesInTheDevice();
        workspace->CompareButton()->click();
        ASSERT_NE(workspace->CompareWindow(), nullptr) << Status().toStdString();
        EXPECT_EQ(workspace->CompareButton()->text(), QString::fromUtf8(c.compare));
        EXPECT_EQ(Window().windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(Headers(), c.headers);
        QStringList buttons;
        for (const QPushButton* button : Window().findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(DifferingRows(), c.differing);
        EXPECT_EQ(Status(), QString::fromUtf8(c.status));
        // The screenshot is written beside the test binary for a look at the table in each
        // language.
        EXPECT_TRUE(Window().grab().save(ScreenshotFile(c.screenshot)));
        Window().TickButton()->click();
        EXPECT_EQ(Status(), QString::fromUtf8(c.ticked));
    }
}

namespace {

// The Cedar transmitter's workspace: its download asks whether the data go into effect
// and then makes them effective or drops them.
class CedarCompare : public CedarPageFixture {
protected:
    void SetUp() override
    {
        CedarPageFixture::SetUp();
        // Every test in this fixture starts on a Cedar device with the fixture's default release.
        Start(Family::Cedar);
    }

    // The commands that write or end a download, e.g. "31@58"; one repeated at once (a
    // retry) counts once.
    QStringList Writes()
    {
        QStringList writes;
        for (const QString& request : RequestSummary()) {
            // The command is the number before '@'; write, commit and discard commands are kept
            // and reads dropped.
            const int command = request.section(QLatin1Char('@'), 0, 0).toInt();
            if (command == CedarCommand::kWriteByte || command == CedarCommand::kWriteWord
                || command == CedarCommand::kWriteDword || command == CedarCommand::kMakeEffective
                || command == CedarCommand::kDiscard)
                writes << request;
        }
        writes.erase(std::unique(writes.begin(), writes.end()), writes.end());
        return writes;
    }
};

} // namespace

TEST_F(CedarCompare, TheDifferencesGoThroughTheCedarDownloadWithItsQuestionAndCommit)
{
    ConfigDlg workspace(&manager, &owner);
    workspace.BuildPages();
    ASSERT_TRUE(workspace.UploadAllPages());
    // The device keeps floats as their 32-bit pattern, so bit_cast gives the register image of
    // each value.
    SetEffective(58, 4, std::bit_cast<uint32_t>(150.0f));  // upper range
    SetEffective(54, 4, std::bit_cast<uint32_t>(5.0f));    // damping
    ClearRequests();

    workspace.OnCompare();

    ASSERT_NE(workspace.CompareWindow(), nullptr) << workspace.StatusLine()->text().toStdString();
    QStringList differing;
    for (const ConfigComparison::Row& row : workspace.CompareWindow()->Comparison().Rows()) {
        if (row.verdict == ConfigComparison::Verdict::Differs)
            differing << row.object->keyName + QLatin1Char('|') + row.reference + QLatin1Char('|') + row.device;
    }
    // Both differences are found by reading alone: no write and nothing pending.
    EXPECT_EQ(differing, (QStringList{"TemUpper|100.00|150.00", "Damp|2.0|5.0"}));
    EXPECT_EQ(Writes(), QStringList{});
    EXPECT_TRUE(Pending().empty());

    // Ticking leaves only TemUpper and Damp, so the download writes two registers before the
    // closing command.
    workspace.CompareWindow()->OnTickDifferences();
    ClearRequests();
    messages.QueueAnswers({MsgAnswer::Yes});
    workspace.OnDownload();

    EXPECT_EQ(workspace.StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    // Register 58 then 54, then 91@0 after the Yes answer; no discard follows.
    EXPECT_EQ(Writes(), (QStringList{"31@58", "31@54", "91@0"}));
    EXPECT_EQ(messages.Texts(), (QStringList{"Info|Please confirm the downloaded data, and choose whether data go into effect",
                                             "Info|Data write effective！"}));
    // The page values 100 and 2.0 are effective again.
    EXPECT_EQ(EffectiveFloat(58), 100.0f);
    EXPECT_EQ(EffectiveFloat(54), 2.0f);
}


// Every family's pages, whatever their protocol, compare through the same road.
TEST_F(CedarCompare, RightAfterAnUploadNothingDiffers)
{
    // Start switches the family within one test; SettingOf gives the model name used in failure
    // messages.
    for (const Family family : {Family::Cedar, Family::Larch, Family::Rowan}) {
        Start(family);
        ExpectNothingDiffersAfterAnUpload(manager, SettingOf(family).model);
    }
}

namespace {
class VeskCompare : public VeskPageFixture {};
class AlderCompare : public AlderFixture {};
} // namespace

TEST_F(VeskCompare, RightAfterAnUploadNothingDiffers)
{
    const struct {
        Device device;
        const char* name;
        const char* pages[3];
    } cases[] = {
        {Device::Relay, "relay", {"DevInfo_Vesk_TMR", "InputInfo_Vesk_TMR", "OutputInfo_Vesk_TMR"}},
        {Device::GornRelay, "Gorn relay", {"DevInfo_Vesk_TMR", "InputInfo_Vesk_TMR", "OutputInfo_Vesk_TMR"}},
        {Device::KestraRelay, "Kestra relay", {"DevInfo_Vesk_TMR", "InputInfo_Vesk_TMR", "OutputInfo_Vesk_TMR"}},
        {Device::Converter, "converter", {"DevInfo_Vesk_VMA", "InputInfo_Vesk_VMA", ""}},
    };
    // Each device is started and then its pages bound by name; the converter binds no output page
    // name.
    for (const auto& c : cases) {
        StartDevice(c.device);
        BindPages({c.pages[0], c.pages[1], c.pages[2]});
        ExpectNothingDiffersAfterAnUpload(manager, c.name);
    }
}

TEST_F(AlderCompare, RightAfterAnUploadNothingDiffers)
{
    // The pages are bound before the helper builds the workspace, which needs a device information
    // page.
    BindPages({"DevInfo_Alder", "InputInfo_Alder", "OutputInfo_Alder"});
    ExpectNothingDiffersAfterAnUpload(manager, "Alder");
}
