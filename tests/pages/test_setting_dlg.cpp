/*
 * Tests the calibration workspace SettingDlg and its Cedar calibration page against the simulated
 * device of CalibrationFixture. CalibrationPageTable maps the model file's page name to a page
 * factory. SettingDlg builds the current model's page with BuildModelPages, shows it, and drops it
 * with ClearModelPages, after which the old page is removed by deferred deletion. On the page,
 * CheckAndSave writes the ticked points to the device one after another followed by a commit, and
 * OnPollTimer reads the ticked variables while the page is shown. The static select-all flags of
 * SetCedarCalibrateDlg outlive each page.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "CalibrationPageTable.h"
#include "ConfigSetLoader.h"
#include "TestPaths.h"
#include "Language.h"
#include "SetCedarCalibrateDlg.h"
#include "SettingDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs pending deleteLater requests, so pages dropped by the workspace are really gone before a
// test checks a QPointer or findChildren.
void DeleteClosedPages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The workspace in the main window, as the tab strip holds it.
class CalibrationWorkspace : public CalibrationFixture {
protected:
    // The select-all flags are static members of SetCedarCalibrateDlg, so they are saved here and
    // restored in TearDown to keep one test's toggles out of the next.
    void SetUp() override
    {
        CalibrationFixture::SetUp();
        savedFlags = {SetCedarCalibrateDlg::s_selectAllPoints, SetCedarCalibrateDlg::s_selectAllVariables};
    }
    void TearDown() override
    {
        SetCedarCalibrateDlg::s_selectAllPoints = savedFlags.first;
        SetCedarCalibrateDlg::s_selectAllVariables = savedFlags.second;
        CalibrationFixture::TearDown();
    }
    // The workspace's current page is expected to be a Cedar page; a failed cast is reported as a
    // test failure.
    SetCedarCalibrateDlg& CedarPage()
    {
        auto* page = qobject_cast<SetCedarCalibrateDlg*>(workspace.CurrentPage());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    QString Status() { return CedarPage().feedback.statusCtrl->text(); }

    // Built with the fixture's manager and main window; each test adds pages through
    // BuildModelPages.
    SettingDlg workspace{&manager, &mainWindow};
    std::pair<bool, bool> savedFlags;
};

// The Cedar page of the workspace with only the given points ticked.
class CalibrationProcedure : public CalibrationWorkspace {
protected:
    void SetUp() override
    {
        CalibrationWorkspace::SetUp();
        // Each procedure test starts with the page of the fixture's current model already built.
        workspace.BuildModelPages();
        page = &CedarPage();
    }
    void TickOnly(std::initializer_list<CSetObjProcess*> points)
    {
        // Clears every point first so that exactly the given points end up ticked, whatever the
        // page ticked when it was built.
        page->CheckPoints(page->pointsInfo, false);
        for (CSetObjProcess* point : points)
            point->labelCheck->setChecked(true);
    }
    QList<DeviceFields> TakeWrites()
    {
        QList<DeviceFields> writes = TakeRequests();
        // Drops read requests so only writes remain, keeping polls and reads out of the
        // comparison.
        writes.removeIf(IsRead);
        return writes;
    }

    SetCedarCalibrateDlg* page = nullptr;
};

} // namespace

TEST(CalibrationPageTable, RowsAreTheModelFileBindingNamesInOrder)
{
    QStringList rows;
    for (const CalibrationPageBinding& row : CalibrationPageBindings())
        rows << QString::fromLatin1(row.name);
    EXPECT_EQ(rows, (QStringList{"SetCalibrate_Maple_Zorv", "SetCalibrate_Cedar", "SetCalibrate_Birch",
                                 "SetCalibrate_Larch", "SetCalibrate_Rowan", "SetCalibrate_Alder"}));

    // Lookup needs an exact, case-sensitive name: leading or trailing spaces, another case, the
    // empty string or a bare prefix find nothing.
    ASSERT_NE(FindCalibrationPage(QStringLiteral("SetCalibrate_Cedar")), nullptr);
    EXPECT_NE(FindCalibrationPage(QStringLiteral("SetCalibrate_Cedar"))->create, nullptr);
    for (const char* name : {"SetCalibrate_Cedar ", "setcalibrate_cedar", " SetCalibrate_Cedar", "", "SetCalibrate"})
        EXPECT_EQ(FindCalibrationPage(QString::fromLatin1(name)), nullptr) << '"' << name << '"';
}

TEST_F(CalibrationWorkspace, ShowsThePageOfTheModelAndPollsOnlyWhileShown)
{
    mainWindow.show();
    // The page is built inside the hidden workspace but is neither visible nor polling; polling
    // follows the page's visibility.
    workspace.hide();  // another function page is in front
    workspace.BuildModelPages();
    SetCedarCalibrateDlg& page = CedarPage();
    EXPECT_TRUE(workspace.isAncestorOf(&page));
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(page.IsPolling());

    workspace.show();
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(page.IsPolling());
    EXPECT_EQ(page.geometry().size(), page.parentWidget()->size()) << "the page fills the placeholder";
    workspace.hide();
    EXPECT_FALSE(page.IsPolling());

    // A new start of communication replaces the page.
    workspace.show();
    QPointer<SetCedarCalibrateDlg> old = &page;
    // ClearModelPages stops polling at once, while the old page object lives on until deferred
    // deletion runs.
    workspace.ClearModelPages();
    EXPECT_EQ(workspace.CurrentPage(), nullptr);
    EXPECT_FALSE(old->IsPolling());
    UseModel(QStringLiteral("TC"));
    workspace.BuildModelPages();
    DeleteClosedPages();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(CedarPage().isVisible());
    // For the TC model the first calibration point is CaliMV.
    EXPECT_EQ(CedarPage().pointsInfo.points.first()->keyName, QStringLiteral("CaliMV"));

    // Building again without closing first still leaves one page.
    workspace.ShowCalibrationPage();
    DeleteClosedPages();
    EXPECT_EQ(workspace.findChildren<CMySettingDlgST*>().size(), 1);
}

TEST_F(CalibrationWorkspace, ModelsWithoutAPageLeaveTheWorkspaceEmpty)
{
    // Each round first builds a page and then names a page the table lacks, so Clear and Build
    // must remove the old page and make none. SetCalibrate_Maple is only a prefix of
    // SetCalibrate_Maple_Zorv. UseModel restores the RTD model so the next round starts with a
    // page again.
    for (const char* name : {"SetCalibrate_Cedar ", "SetCalibrate_cedar", "", "SetCalibrate_Maple"}) {
        workspace.BuildModelPages();
        ConfigData().currentModel.typeDlgSetCalibrate = QString::fromLatin1(name);
        workspace.ClearModelPages();
        workspace.BuildModelPages();
        DeleteClosedPages();
        EXPECT_EQ(workspace.CurrentPage(), nullptr) << '"' << name << '"';
        EXPECT_TRUE(workspace.findChildren<CMySettingDlgST*>().isEmpty());
        UseModel(QStringLiteral("RTD"));
    }
    // A model without a page shows no message.
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(CalibrationWorkspace, SelectAllFlagOutlivesThePage)
{
    workspace.BuildModelPages();
    QPushButton* toggle = CedarPage().selectPointsButton;
    // Every point is ticked after building, and the button reads 全不选. Its first click unticks all
    // points and disables their value edits, leaving the text unchanged.
    EXPECT_EQ(toggle->text(), QStringLiteral("全不选"));
    toggle->click();
    for (const CSetObjProcess* point : CedarPage().pointsInfo.points) {
        EXPECT_FALSE(point->labelCheck->isChecked());
        EXPECT_FALSE(point->valueEdit->isEnabled());
    }
    EXPECT_EQ(toggle->text(), QStringLiteral("全不选"));
    QPushButton* readBackToggle = CedarPage().selectVariablesButton;
    // The read-back button starts at 全部选中; its click ticks the variables and switches the text.
    EXPECT_EQ(readBackToggle->text(), QStringLiteral("全部选中"));
    readBackToggle->click();
    EXPECT_EQ(readBackToggle->text(), QStringLiteral("全不选"));
    EXPECT_TRUE(CedarPage().getValueOut.labelCheck->isChecked());

    // Another model: the page starts afresh, the flags do not.
    workspace.ClearModelPages();
    UseModel(QStringLiteral("TC"));
    workspace.BuildModelPages();
    SetCedarCalibrateDlg& page = CedarPage();
    // The new page ticks its points and leaves its variables unticked, but the buttons keep the
    // state held in the static flags. The points button now ticks on its click and reads 全部选中,
    // while the variables button leaves getValueOut unticked.
    EXPECT_TRUE(page.caliMV.labelCheck->isChecked());
    EXPECT_FALSE(page.getValueOut.labelCheck->isChecked());
    EXPECT_EQ(page.selectPointsButton->text(), QStringLiteral("全不选"));
    page.selectPointsButton->click();
    EXPECT_TRUE(page.caliMV.labelCheck->isChecked()) << "the click checks, unlike the first click of a run";
    EXPECT_EQ(page.selectPointsButton->text(), QStringLiteral("全部选中"));
    page.selectVariablesButton->click();
    EXPECT_FALSE(page.getValueOut.labelCheck->isChecked());
    EXPECT_EQ(page.selectVariablesButton->text(), QStringLiteral("全部选中"));
}

TEST_F(CalibrationProcedure, TickBoxesEnableTheirControls)
{
    // Unticking a point disables its value edit and action button; ticking a variable enables its
    // edit and unit.
    page->caliRtd.labelCheck->click();
    EXPECT_FALSE(page->caliRtd.valueEdit->isEnabled());
    EXPECT_FALSE(page->caliRtd.actionButton->isEnabled());
    page->caliRtd.labelCheck->click();
    EXPECT_TRUE(page->caliRtd.actionButton->isEnabled());
    page->getValuePV.labelCheck->click();
    EXPECT_TRUE(page->getValuePV.editCtrl->isEnabled());
    EXPECT_TRUE(page->getValuePV.unitCtrl->isEnabled());
}

TEST_F(CalibrationProcedure, SaveWithEveryBoxClearedWritesNothing)
{
    // With nothing ticked the save succeeds without any request, not even a commit, and the
    // progress bar still reaches kMaximum.
    TickOnly({});
    EXPECT_TRUE(page->CheckAndSave());
    EXPECT_TRUE(TakeRequests().isEmpty());
    EXPECT_EQ(Status(), QStringLiteral("Save Calibration Data Complete!"));
    EXPECT_EQ(page->feedback.progressCtrl->value(), CMyProgressCtrl::kMaximum);
}

TEST_F(CalibrationProcedure, EmptyValueIsRefusedBeforeAnythingIsWritten)
{
    // Only caliRtd is empty, yet the whole save is refused before the filled VCC3V point is
    // written.
    page->caliMasterVCC3V.valueEdit->setText(QStringLiteral("3.3"));
    TickOnly({&page->caliMasterVCC3V, &page->caliRtd});
    page->saveButton->click();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|Values Can Not Be Null！")});
    EXPECT_EQ(Status(), QStringLiteral("Wrong Data!Please Re-Calibrate!"));
    EXPECT_TRUE(TakeRequests().isEmpty());

    g_strLanguage = QStringLiteral("Chinese");
    messages.Clear();
    page->saveButton->click();
    // In Chinese the message and status name the resistance point, while the English texts are
    // generic.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|电阻标定值不得为空！")});
    EXPECT_EQ(Status(), QStringLiteral("电阻标定数据有误，请重新标定"));
}

TEST_F(CalibrationProcedure, LimitsAreInclusiveAndAnOutOfRangeValueNeedsAYes)
{
    TickOnly({&page->caliRtd});
    // Both limits pass without a question, and the last save leaves 285 at address 74.
    for (const char* onLimit : {"315", "285.00"}) {
        page->caliRtd.valueEdit->setText(QString::fromLatin1(onLimit));
        EXPECT_TRUE(page->CheckAndSave()) << onLimit;
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_FLOAT_EQ(DeviceFloat(74), 285.0f);

    page->caliRtd.valueEdit->setText(QStringLiteral("315.01"));
    // 315.01 is 0.01 above the upper limit. Answering No refuses the save and the device keeps
    // 285; answering Yes writes the value.
    messages.QueueAnswers({MsgAnswer::No});
    EXPECT_FALSE(page->CheckAndSave());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Info|Calibration Beyond The Preset Range:285.00-315.00,Continue?")});
    EXPECT_EQ(Status(), QStringLiteral("Wrong Data!Please Re-Calibrate!"));
    EXPECT_FLOAT_EQ(DeviceFloat(74), 285.0f);

    messages.QueueAnswers({MsgAnswer::Yes});
    EXPECT_TRUE(page->CheckAndSave());
    EXPECT_FLOAT_EQ(DeviceFloat(74), 315.01f);
    EXPECT_EQ(Status(), QStringLiteral("Save Calibration Data Complete!"));
}

TEST_F(CalibrationProcedure, SaveStopsAtTheFirstFailedPoint)
{
    page->caliMasterVCC3V.valueEdit->setText(QStringLiteral("3.3"));
    page->caliSlaverFlashCRC.valueEdit->setText(QStringLiteral("4660"));
    page->caliMasterFlashCRC.valueEdit->setText(QStringLiteral("48879"));
    TickOnly({&page->caliMasterVCC3V, &page->caliSlaverFlashCRC, &page->caliMasterFlashCRC});
    // Writes to 104 fail, and TakeRequests empties the record so that only the save's requests are
    // counted.
    RefuseWritesTo(104);
    TakeRequests();

    EXPECT_FALSE(page->CheckAndSave());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|Communication failure")});
    EXPECT_EQ(Status(), QStringLiteral("Save Calibration Data Failure!"));
    EXPECT_FLOAT_EQ(DeviceFloat(94), 3.3f);
    // Writes go out point by point: the float at 94 first, then the refused write, and the word
    // 48879 at 102 never.
    const QList<DeviceFields> writes = TakeWrites();
    EXPECT_EQ(writes.first(), FloatWrite(94, 3.3f));
    EXPECT_FALSE(writes.contains(WordWrite(102, 48879))) << "the third point is not attempted";
    EXPECT_EQ(DeviceValue(102, 2), 0u);
    // Marks appear on the two points that were attempted and stay hidden on the third.
    EXPECT_FALSE(page->caliMasterVCC3V.markCtrl->isHidden());
    EXPECT_FALSE(page->caliSlaverFlashCRC.markCtrl->isHidden());
    EXPECT_TRUE(page->caliMasterFlashCRC.markCtrl->isHidden());
    // Dividing the progress by one point's share, 32768 over the point count, gives the number of
    // points completed, here one.
    const int steps = page->feedback.progressCtrl->value() / (32768 / int(page->pointsInfo.points.size()));
    EXPECT_EQ(steps, 1);
}

TEST_F(CalibrationProcedure, FirstFailedReadUnticksTheWholeReadBack)
{
    page->CheckVariables(page->variablesInfo, true);
    // With the fixture's fault set, the first read fails. One message appears and every variable
    // is unticked and disabled, not only the failing one.
    Control(QStringLiteral("fault bad-complement"));
    page->OnPollTimer();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|Communication failure")});
    for (const CConfigObjProcess* variable : page->variablesInfo.variables) {
        EXPECT_FALSE(variable->labelCheck->isChecked()) << qPrintable(variable->keyName);
        EXPECT_FALSE(variable->editCtrl->isEnabled());
    }
    Control(QStringLiteral("fault none"));
    TakeRequests();
    // Polling sends nothing once no variable is ticked, even with the fault cleared.
    page->OnPollTimer();
    EXPECT_TRUE(TakeRequests().isEmpty()) << "polling rests until values are ticked again";
}

TEST_F(CalibrationProcedure, PollDuringAnotherTransactionWaitsForTheNextTick)
{
    page->CheckVariables(page->variablesInfo, true);
    page->caliMasterVCC3V.valueEdit->setText(QStringLiteral("3.3"));
    TickOnly({&page->caliMasterVCC3V});
    // The tick comes while the save waits for the device's first reply.
    QTimer::singleShot(0, page, [this] { page->OnPollTimer(); });
    EXPECT_TRUE(page->CheckAndSave());
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_TRUE(page->getValueOut.labelCheck->isChecked());
    // Only the write and the commit go out.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{FloatWrite(94, 3.3f), Commit()}));
}

TEST_F(CalibrationWorkspace, DemoCedarModelCalibratesAndSavesAPoint)
{
    CConfigXmlData demo;
    // Load yields a value only on failure, so an empty result means the demo set loaded.
    ASSERT_FALSE(ConfigSetLoader(SourceDir() + QStringLiteral("/demo")).Load(demo).has_value());
    const ModelVersionRecord* cdrR1 = nullptr;
    // The first version of model CDR-R1 becomes the current model; if several series list it, the
    // last one found wins.
    for (const SeriesRecord& series : demo.seriesList) {
        for (const ModelRecord& model : series.models) {
            if (model.modelName == QLatin1String("CDR-R1"))
                cdrR1 = &model.versions.first();
        }
    }
    ASSERT_NE(cdrR1, nullptr);
    ConfigData().currentModel = *cdrR1;
    mainWindow.resize(1000, 620);
    // Parenting the workspace to the main window and giving it the window's rect makes the grab
    // below show the page.
    workspace.setParent(&mainWindow);
    workspace.setGeometry(mainWindow.rect());
    workspace.BuildModelPages();
    mainWindow.show();
    SetCedarCalibrateDlg& page = CedarPage();

    page.selectPointsButton->click();  // clears every point
    page.caliRtd.labelCheck->click();
    // The action button reads the RTD value from the device into the edit as 300.100, which the
    // save then stores as 300.1 at address 74.
    page.caliRtd.actionButton->click();
    EXPECT_EQ(page.caliRtd.valueEdit->text(), QStringLiteral("300.100"));
    page.saveButton->click();
    EXPECT_EQ(Status(), QStringLiteral("Save Calibration Data Complete!"));
    EXPECT_FLOAT_EQ(DeviceFloat(74), 300.1f);
    EXPECT_TRUE(messages.Texts().isEmpty());

    // Ticks the read-back variables and polls once by hand instead of waiting for the timer.
    page.selectVariablesButton->click();
    page.OnPollTimer();
    EXPECT_EQ(page.getValueRtd.editCtrl->text(), QStringLiteral("109.730"));
    EXPECT_EQ(page.getValueDiagnosis.editCtrl->text(), QStringLiteral("正常无故障"));

    // A screenshot file is written only when TESSEL_SCREENSHOT_DIR is set, but the grab must not
    // be null either way.
    const QString shots = qEnvironmentVariable("TESSEL_SCREENSHOT_DIR");
    const QPixmap picture = mainWindow.grab();
    EXPECT_FALSE(picture.isNull());
    if (!shots.isEmpty()) {
        EXPECT_TRUE(picture.save(shots + QStringLiteral("/cedar_calibration.png")));
    }
}
