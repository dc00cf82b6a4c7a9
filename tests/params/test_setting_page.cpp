/*
 * Tests the calibration setting page through TestSettingPage, along with the monitor and debug
 * pages. They cover building rows from tables, the initial and toggled selections, reading back
 * ticked values on a polling timer, checking and saving with progress and status feedback, and
 * giving way to another running device operation. Fake points and variables add "save",
 * "calibrate" or "upload" entries with their key to a shared calls list, so the order of device
 * calls is compared as a string list. The fixture connects a progress bar and a status label to
 * page.feedback before each test.
 */
#include "CColorButton.h"
#include "CMyProgressCtrl.h"
#include "DeviceOperation.h"
#include "MessageRecorder.h"
#include "ParamFakes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A read-back value that records whether the polling timer ran while it was read.
class PolledVariable : public FakeParam {
public:
    PolledVariable(QStringList& calls, const QString& key, const CMySettingDlgST& page)
        : FakeParam(calls, key), m_page(page) {}
    // The polling test expects this to stay false, meaning the timer was never active while a
    // value was read.
    bool timerRanDuringRead = false;
    std::function<void()> onUpload;  // what the user does while the value is read
    bool Upload(CCommManager* manager) override
    {
        // The OR keeps one sighting from being cleared by later reads.
        timerRanDuringRead = timerRanDuringRead || m_page.IsPolling();
        if (onUpload)
            onUpload();
        return FakeParam::Upload(manager);
    }

private:
    // The page must outlive the variable. In the fixture, page is declared before the vector that
    // holds the variables, so it is destroyed after them.
    const CMySettingDlgST& m_page;
};

class SettingPageFixture : public ::testing::Test {
protected:
    // Each point gets a value of 1.5, so checks pass unless a test clears it. It also gets a tick
    // box, a visible mark and an action button, all children of the page.
    void AddPoints(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Keys Cali0, Cali1 and so on, as used in the expected call strings.
            auto point = std::make_unique<FakePoint>(calls, QStringLiteral("Cali%1").arg(i));
            point->captionChinese = QStringLiteral("点%1").arg(i);
            point->valueEdit = new QLineEdit(QStringLiteral("1.5"), &page);
            point->labelCheck = new QCheckBox(&page);
            point->markCtrl = new QLabel(QStringLiteral("√"), &page);
            point->actionButton = new QPushButton(&page);
            page.AddPoint(*point);
            // unique_ptr keeps each object at a fixed address while the vector grows, since the
            // page was handed the object itself.
            points.push_back(std::move(point));
        }
    }
    void AddVariables(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto variable = std::make_unique<PolledVariable>(calls, QStringLiteral("Get%1").arg(i), page);
            variable->editCtrl = new QLineEdit(&page);
            variable->labelCheck = new CColorButton(&page);
            // Device values 100, 101 and so on, so reading Get0 shows "100".
            variable->deviceValue = QStringLiteral("%1").arg(100 + i);
            page.AddVariable(*variable);
            variables.push_back(std::move(variable));
        }
    }
    void SetUp() override
    {
        page.feedback.progressCtrl = &progress;
        page.feedback.statusCtrl = &status;
    }

    MessageRecorder messages;
    QStringList calls;
    CMyProgressCtrl progress;
    QLabel status;
    TestSettingPage page{FakeManager()};
    std::vector<std::unique_ptr<FakePoint>> points;
    // Declared after page, so they are destroyed before it.
    std::vector<std::unique_ptr<PolledVariable>> variables;
};

} // namespace

TEST_F(SettingPageFixture, StartsWithPointsTickedAndReadBackValuesOff)
{
    AddPoints(2);
    AddVariables(2);
    // Points start ticked with enabled edits, and read-back values start unticked with disabled
    // edits, so the read-back that follows makes no device call.
    page.InitialiseSelections();
    EXPECT_TRUE(points[0]->labelCheck->isChecked());
    EXPECT_TRUE(points[1]->valueEdit->isEnabled());
    EXPECT_FALSE(variables[0]->labelCheck->isChecked());
    EXPECT_FALSE(variables[1]->editCtrl->isEnabled());
    page.UploadVariables();
    EXPECT_TRUE(calls.isEmpty());
}

// A page describes its rows as tables: a row that is not present leaves its object off the
// page, a unit label goes with its point, and a row may keep its tick box from enabling
// its controls (ticking then only selects the value).
TEST_F(SettingPageFixture, RowTablesBuildThePresentRowsInTableOrder)
{
    // The layout is owned by the page and takes every row.
    auto* grid = new QGridLayout(&page);
    FakePoint first(calls, {});
    FakePoint absent(calls, {});
    FakePoint loose(calls, {});
    PolledVariable current(calls, {}, page);
    PolledVariable absentValue(calls, {}, page);
    PolledVariable code(calls, {}, page);
    // A row whose present flag is false is left off the page and gets no tick box. A null button
    // text means no action button, and a false last flag stops the tick box from enabling the
    // row's controls.
    page.AddPointRows({
        {&first, "CaliFirst", "第一点", "4mA", grid, true, "mA"},
        {&absent, "CaliAbsent", "缺席点", "20mA", grid, false},
        {&loose, "CaliLoose", "自由点", nullptr, grid, true, nullptr, false},
    });
    // The same holds for read-back rows: the second is absent, and the third's tick box does not
    // enable its edit.
    page.AddReadBackRows(grid, {
                                   {&current, "GetValueOut", "输出上传", "电流", "mA"},
                                   {&absentValue, "GetValueMV", "MV上传", "毫伏", "mV", false},
                                   {&code, "GetAD", "AD码值上传", "AD", nullptr, true, false},
                               });
    page.InitialiseSelections();

    QStringList keys;
    for (const CSetObjProcess* point : page.pointsInfo.points)
        keys << point->keyName;
    for (const CConfigObjProcess* variable : page.variablesInfo.variables)
        keys << variable->keyName;
    // Only present rows are listed, in table order, points before variables.
    EXPECT_EQ(keys, (QStringList{"CaliFirst", "CaliLoose", "GetValueOut", "GetAD"}));
    EXPECT_EQ(absent.labelCheck, nullptr);
    EXPECT_EQ(absentValue.labelCheck, nullptr);
    EXPECT_EQ(page.pointsInfo.title, QStringLiteral("参数标定"));
    EXPECT_EQ(page.variablesInfo.titleChinese, QStringLiteral("变量上传"));

    EXPECT_EQ(first.labelCheck->text(), QStringLiteral("第一点"));
    EXPECT_EQ(first.captionChinese, QStringLiteral("第一点"));
    // Points built from a row table take input kind 3.
    EXPECT_EQ(first.inputKind, 3);
    EXPECT_EQ(first.actionButton->text(), QStringLiteral("4mA"));
    EXPECT_EQ(loose.actionButton, nullptr);
    // The action button calibrates its own point.
    first.actionButton->click();
    EXPECT_EQ(calls, QStringList{"calibrate CaliFirst"});
    // The point starts ticked, so this click unticks it and disables its value, unit, mark and
    // button.
    first.labelCheck->click();
    for (QWidget* control : {static_cast<QWidget*>(first.valueEdit), first.extraCtrl, first.markCtrl,
                             static_cast<QWidget*>(first.actionButton)})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(qobject_cast<QLabel*>(first.extraCtrl)->text(), QStringLiteral("mA"));
    // The loose row is unticked by the click, but its edit stays enabled.
    loose.labelCheck->click();
    EXPECT_FALSE(loose.IsTicked());
    EXPECT_TRUE(loose.valueEdit->isEnabled()) << "its tick box only selects it";

    EXPECT_EQ(current.labelCheck->text(), QStringLiteral("电流"));
    EXPECT_TRUE(current.editCtrl->isReadOnly());
    EXPECT_EQ(current.unitCtrl->text(), QStringLiteral("mA"));
    current.labelCheck->click();
    EXPECT_TRUE(current.editCtrl->isEnabled());
    // Now ticked although its edit stays disabled, so it is still read back below.
    code.labelCheck->click();
    EXPECT_FALSE(code.editCtrl->isEnabled());
    calls.clear();
    page.UploadVariables();
    // Only ticked values are read, in table order.
    EXPECT_EQ(calls, (QStringList{"upload GetValueOut", "upload GetAD"}));
}

TEST_F(SettingPageFixture, FirstFailedReadUnticksAndDisablesEveryReadBackValue)
{
    AddVariables(3);
    // All three are ticked, and the second read is made to fail.
    page.CheckVariables(page.variablesInfo, true);
    variables[1]->failUpload = true;

    EXPECT_TRUE(page.UploadVariables());
    // Reading stops at the failure, so Get2 is never read. The call still returns true, and the
    // value read before the failure stays shown.
    EXPECT_EQ(calls, (QStringList{"upload Get0", "upload Get1"}));
    EXPECT_EQ(variables[0]->editCtrl->text(), QStringLiteral("100"));
    // After the failure every value is unticked, disabled and back to its normal colour.
    for (auto& variable : variables) {
        EXPECT_FALSE(variable->labelCheck->isChecked()) << variable->keyName.toStdString();
        EXPECT_FALSE(variable->editCtrl->isEnabled());
        EXPECT_EQ(variable->labelCheck->BackgroundColour(), variable->labelCheck->NormalColour());
    }

    calls.clear();
    // With nothing ticked, a poll tick reads nothing.
    page.OnPollTimer();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SettingPageFixture, ReadValuesAreHighlightedUntickedOnesNot)
{
    AddVariables(2);
    variables[0]->labelCheck->setChecked(true);
    variables[1]->labelCheck->SetColour(QColor(0, 255, 0));
    // Only the ticked value is read and turned green; the unticked one loses the green it had.
    page.UploadVariables();
    EXPECT_EQ(variables[0]->labelCheck->Colour(), QColor(0, 255, 0));
    EXPECT_EQ(variables[1]->labelCheck->Colour(), variables[1]->labelCheck->NormalColour());
    EXPECT_EQ(calls, QStringList{"upload Get0"});
}

TEST_F(SettingPageFixture, PollingRunsWhileShownAndNeverDuringARead)
{
    AddVariables(1);
    // Ticking does not start polling; showing the page does.
    page.CheckVariables(page.variablesInfo, true);
    EXPECT_FALSE(page.IsPolling());
    page.show();
    EXPECT_TRUE(page.IsPolling());

    // A direct tick reads once. The flag shows the timer was not active during the read, and
    // polling resumes after it.
    page.OnPollTimer();
    EXPECT_EQ(calls, QStringList{"upload Get0"});
    EXPECT_FALSE(variables[0]->timerRanDuringRead);
    EXPECT_TRUE(page.IsPolling());

    // The real timer reads again by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() >= 2; }, 5000));
    // The same holds for the timer's own tick.
    EXPECT_FALSE(variables[0]->timerRanDuringRead);

    // Hiding stops polling, and a tick delivered after that still reads but leaves polling off.
    page.hide();
    EXPECT_FALSE(page.IsPolling());
    page.OnPollTimer();  // a tick that was already queued: reads, but does not restart
    EXPECT_FALSE(page.IsPolling());
}

// Another operation holds the line (a download, a station's step): the pass reads nothing
// and the timer goes on; an action of the page is refused on its status line, and one asked
// for during the page's own pass runs right after it.
TEST_F(SettingPageFixture, PollingAndActionsGiveWayToTheRunningOperation)
{
    LanguageScope english("English");
    AddPoints(1);
    AddVariables(1);
    page.CheckPoints(page.pointsInfo, true);
    page.CheckVariables(page.variablesInfo, true);
    page.show();
    {
        // Holds the device line for this block: the tick reads nothing, polling continues, and a
        // page action is refused with a status message.
        const DeviceOperation download("download");
        page.OnPollTimer();
        EXPECT_TRUE(calls.isEmpty()) << "the tick is skipped";
        EXPECT_TRUE(page.IsPolling()) << "and the next one comes";
        EXPECT_FALSE(page.RunAction("save", [this] { page.CheckAndSave(); }));
        EXPECT_EQ(status.text(), QStringLiteral("Another device operation is running, please wait"));
    }
    EXPECT_TRUE(calls.isEmpty()) << "a refused action is not run later";

    // Asks for a save from inside the read, while the page's own pass is running.
    variables[0]->onUpload = [this] { page.OnSave(); };
    page.OnPollTimer();
    EXPECT_EQ(calls, QStringList{"upload Get0"}) << "the save waits for the end of the pass";
    variables[0]->onUpload = nullptr;
    // The save runs after the pass has ended, so the test processes events for up to 5 s until it
    // appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, 5000));
    EXPECT_EQ(calls, (QStringList{"upload Get0", "save Cali0"}));
    EXPECT_EQ(status.text(), QStringLiteral("Save Calibration Data Complete!"));
}

TEST_F(SettingPageFixture, CheckRefusesAndNamesTheFailingPoint)
{
    AddPoints(3);
    page.CheckPoints(page.pointsInfo, true);
    for (auto& point : points)
        point->ShowMark(true);
    // Point 1's value is emptied, so the check fails there.
    points[1]->valueEdit->clear();

    EXPECT_FALSE(page.CheckAll());
    // The status names the failing point's caption, and the error message comes from that point's
    // own check.
    EXPECT_EQ(status.text(), QStringLiteral("点1数据有误，请重新标定"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|点1值不得为空！")});
    // The marks of points 0 and 1 are hidden, and point 2 keeps its mark.
    EXPECT_TRUE(points[0]->markCtrl->isHidden());
    EXPECT_TRUE(points[1]->markCtrl->isHidden());
    EXPECT_FALSE(points[2]->markCtrl->isHidden());

    LanguageScope english("English");
    // The check runs before any save, so a failed check makes no save call.
    EXPECT_FALSE(page.CheckAndSave());
    EXPECT_EQ(status.text(), QStringLiteral("Wrong Data!Please Re-Calibrate!"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SettingPageFixture, SaveStopsAtTheFirstFailedWrite)
{
    AddPoints(3);
    page.CheckPoints(page.pointsInfo, true);
    points[1]->failSave = true;

    EXPECT_FALSE(page.CheckAndSave());
    // Saving goes in point order and stops after the failing Cali1; Cali2 is never written.
    EXPECT_EQ(calls, (QStringList{"save Cali0", "save Cali1"}));
    EXPECT_EQ(status.text(), QStringLiteral("数据保存失败！"));
    // The bar shows one of three points saved: 32768 / 3.
    EXPECT_EQ(progress.value(), 32768 / 3);
    // The marks of the two points tried stay shown, and the untried point's mark is hidden.
    EXPECT_FALSE(points[0]->markCtrl->isHidden());
    EXPECT_FALSE(points[1]->markCtrl->isHidden());
    EXPECT_TRUE(points[2]->markCtrl->isHidden());
}

TEST_F(SettingPageFixture, SaveWithEverythingUntickedCompletes)
{
    LanguageScope english("English");
    AddPoints(2);
    page.CheckPoints(page.pointsInfo, false);
    // With no point ticked there is nothing to write, yet the save reports completion with the bar
    // full; unticked points have disabled edits.
    EXPECT_TRUE(page.CheckAndSave());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(status.text(), QStringLiteral("Save Calibration Data Complete!"));
    EXPECT_EQ(progress.value(), CMyProgressCtrl::kMaximum);
    EXPECT_FALSE(points[0]->valueEdit->isEnabled());
}

TEST_F(SettingPageFixture, SelectToggleFlagOutlivesThePage)
{
    AddPoints(2);
    AddVariables(1);
    static bool pointsFlag = true;  // process-wide, as each page class keeps it
    QPushButton toggle(QStringLiteral("全不选"));
    const CMySettingDlgST::ToggleCaptions captions{QStringLiteral("全部选中"), QStringLiteral("全不选")};

    // The flag starts true, so the first toggle unticks every point, disables its edit, sets the
    // flag false and shows the select-all caption. The second toggle undoes all of this.
    page.TogglePoints(pointsFlag, &toggle, captions);
    EXPECT_FALSE(pointsFlag);
    EXPECT_FALSE(points[0]->labelCheck->isChecked());
    EXPECT_FALSE(points[0]->valueEdit->isEnabled());
    EXPECT_EQ(toggle.text(), QStringLiteral("全部选中"));
    page.TogglePoints(pointsFlag, &toggle, captions);
    EXPECT_TRUE(points[1]->labelCheck->isChecked());
    EXPECT_EQ(toggle.text(), QStringLiteral("全不选"));

    bool variablesFlag = false;
    // A null button is accepted; only the flag and the tick boxes change.
    page.ToggleVariables(variablesFlag, nullptr, captions);
    EXPECT_TRUE(variablesFlag);
    EXPECT_TRUE(variables[0]->labelCheck->isChecked());
    EXPECT_TRUE(variables[0]->editCtrl->isEnabled());
}

TEST(MonitorPage, SaveHasNoStepsAndKeepsTheSavingTextOnFailure)
{
    MessageRecorder messages;
    QStringList calls;
    CMyProgressCtrl progress;
    QLabel status;
    TestMonitorPage page(FakeManager());
    // Sets the progress bar and status label together.
    page.feedback = {&progress, &status};
    FakePoint upper(calls, QStringLiteral("CaliTemUpper"));
    upper.captionChinese = QStringLiteral("量程上限");
    FakePoint lower(calls, QStringLiteral("CaliTemLower"));
    page.AddPoint(upper);
    page.AddPoint(lower);

    // The failure is named by the first point's caption.
    EXPECT_FALSE(page.CheckAll());  // empty values
    EXPECT_EQ(status.text(), QStringLiteral("量程上限数据有误，请重新校准"));

    lower.failSave = true;
    // Both saves are made, the failing one last. The status keeps its in-progress text and the bar
    // stays at 0, as this page reports no step in between.
    EXPECT_FALSE(page.SaveAll());
    EXPECT_EQ(calls, (QStringList{"save CaliTemUpper", "save CaliTemLower"}));
    EXPECT_EQ(status.text(), QStringLiteral("正在保存校准数据..."));
    EXPECT_EQ(progress.value(), 0);

    lower.failSave = false;
    // Success fills the bar at once.
    EXPECT_TRUE(page.SaveAll());
    EXPECT_EQ(status.text(), QStringLiteral("校准数据保存成功！"));
    EXPECT_EQ(progress.value(), CMyProgressCtrl::kMaximum);
}

TEST(DebugPage, UploadNamesTheFailingRow)
{
    QStringList calls;
    CMyProgressCtrl progress;
    QLabel status;
    TestDebugPage page(FakeManager());
    page.feedback = {&progress, &status};
    FakeParam first(calls, QStringLiteral("Row1"));
    first.nameChinese = QStringLiteral("输入4mA");
    first.editCtrl = new QLineEdit(&page);
    first.deviceValue = QStringLiteral("4.001");
    FakeParam second(calls, QStringLiteral("Row2"));
    second.nameChinese = QStringLiteral("输入20mA");
    page.AddObject(first);
    page.AddObject(second);

    // Each row is read into its edit; the second row has no edit and the upload still succeeds.
    EXPECT_TRUE(page.UploadAll());
    EXPECT_EQ(first.editCtrl->text(), QStringLiteral("4.001"));
    EXPECT_EQ(status.text(), QStringLiteral("标定数据上传完毕！"));
    EXPECT_EQ(progress.value(), CMyProgressCtrl::kMaximum);

    second.failUpload = true;
    // The status names the failing row, and the bar shows one of two rows done: 32768 / 2.
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(status.text(), QStringLiteral("输入20mA上传失败"));
    EXPECT_EQ(progress.value(), 32768 / 2);
    LanguageScope english("English");
    // The English status does not carry the row name.
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(status.text(), QStringLiteral(" Upload Failure"));
}
