// The automatic calibration assistant, with a fake main window running the steps.
#include "AutoAssistantDlg.h"
#include "AutoSetFlowXmlReader.h"
#include "CMyProgressCtrl.h"
#include "CodePage.h"
#include "MessageRecorder.h"
#include "test_autocal_fake_host.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace autocal_test;

// Before each test, builds the three-step flow 上传, 等待, 标定 and an assistant on a fake host; the
// host records what it executed, failed, stopped and finished, and a test may set host.runner to
// decide each step's result.
class AssistantTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfigData().currentSteps = {Step(QStringLiteral("上传")), Step(QStringLiteral("等待")),
                                     Step(QStringLiteral("标定"))};
        assistant = new AutoAssistantDlg(host, &host.window);
    }

    // Opens the window, which lists the current flow afresh and selects row 0, so a chosen row is
    // set only after opening; then presses the named button.
    void ShowAndRun(const char* button, int selectRow = -1)
    {
        assistant->ShowWindow();
        if (selectRow >= 0)
            StepList()->setCurrentRow(selectRow);
        Click(button);
    }
    void Click(const char* button) { Child<QPushButton>(*assistant, button)->click(); }
    QListWidget* StepList() const { return Child<QListWidget>(*assistant, "stepList"); }
    QString Status() const { return Child<QLabel>(*assistant, "status")->text(); }
    int Progress() const { return Child<CMyProgressCtrl>(*assistant, "progress")->value(); }
    // The CommandStr of each step the host ran, in run order.
    QStringList Executed() const
    {
        QStringList labels;
        for (const AutoSetStep& step : host.executed)
            labels << step.CommandStr;
        return labels;
    }

    ConfigDataGuard config;
    MessageRecorder messages;
    FakeAutoCalHost host;
    AutoAssistantDlg* assistant = nullptr;
};

TEST_F(AssistantTest, ListsTheFlowAndRunsItFromTheStartOrFromTheSelectedStep)
{
    ShowAndRun("runAllButton");
    EXPECT_EQ(assistant->windowTitle(), QStringLiteral("自动标定小助手"));
    EXPECT_EQ(Executed(), (QStringList{"上传", "等待", "标定"}));
    EXPECT_EQ(Status(), QStringLiteral("自动标定流程完成！"));
    EXPECT_EQ(Progress(), CMyProgressCtrl::kMaximum);
    // After a full run the list's selection rests on the last step run.
    EXPECT_EQ(StepList()->currentRow(), 2);

    host.executed.clear();
    StepList()->setCurrentRow(1);
    Click("runFromSelectedButton");
    EXPECT_EQ(Executed(), (QStringList{"等待", "标定"}));

    host.executed.clear();
    StepList()->clearSelection();
    Click("runFromSelectedButton");
    EXPECT_TRUE(host.executed.isEmpty()) << "no step selected, nothing to start from";

    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_TRUE(host.failed.isEmpty());
    EXPECT_TRUE(host.stopped.isEmpty());
    EXPECT_EQ(host.finished, 0) << "only a run for the StartAutoCali step reports its end";
}

TEST_F(AssistantTest, AStepWithoutRegionInTheFlowFileRunsWithThePreviousStepsRegion)
{
    TemporaryInstallation folder;
    QFile file(QStringLiteral("flows.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as code page 936 bytes to match the GB2312 declaration; the second step gives
    // neither region nor actionCommand.
    file.write(ToAnsi(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<Flows>\n"
                                     "<Flow name=\"MapleFlow\">\n"
                                     "<S><CommandStr>读输出</CommandStr><region>SettingGetValue</region>"
                                     "<actionCommand>GetValueToData</actionCommand><targetObject>Out1</targetObject></S>\n"
                                     "<S><CommandStr>读输入</CommandStr><targetObject>In1</targetObject></S>\n"
                                     "</Flow>\n</Flows>\n")));
    file.close();
    QList<AutoSetFlowRecord> flows;
    ASSERT_TRUE(ReadAutoSetFlowXml(file.fileName(), flows));
    ASSERT_EQ(flows.size(), 1);
    ConfigData().currentSteps = flows[0].steps;

    // The run fills the missing region and actionCommand from the step before, while targetObject
    // stays the step's own.
    ShowAndRun("runAllButton");
    ASSERT_EQ(host.executed.size(), 2);
    EXPECT_EQ(host.executed[1].CommandStr, QStringLiteral("读输入"));
    EXPECT_EQ(host.executed[1].region, QStringLiteral("SettingGetValue"));
    EXPECT_EQ(host.executed[1].actionCommand, QStringLiteral("GetValueToData"));
    EXPECT_EQ(host.executed[1].targetObject, QStringLiteral("In1"));
}

TEST_F(AssistantTest, StopEndsARunningWaitAtOnceAndTheRunAfterThatStep)
{
    bool waitCancelled = false;
    // The stop click is queued with a zero-delay timer, so it happens while host.Wait processes
    // events; Wait then returns true instead of lasting 600000 ms.
    host.runner = [&](AutoSetStep& step) {
        if (step.CommandStr == QStringLiteral("等待")) {
            QTimer::singleShot(0, assistant, [this] { Click("stopButton"); });
            waitCancelled = host.Wait(600000);
        }
        return kStepDone;
    };
    ShowAndRun("runAllButton");
    EXPECT_TRUE(waitCancelled);
    EXPECT_EQ(Executed(), (QStringList{"上传", "等待"}));
    EXPECT_EQ(Status(), QStringLiteral("自动标定流程已停止"));
    EXPECT_EQ(Progress(), CMyProgressCtrl::kMaximum);
    // The stopped list holds the index of the step the run stopped at, 1 for 等待.
    EXPECT_EQ(host.stopped, QList<int>{1});
    EXPECT_FALSE(assistant->IsRunning());

    // Stopped the same way, a run from the selected step does not report where it stopped.
    host.executed.clear();
    host.stopped.clear();
    ShowAndRun("runFromSelectedButton", 1);
    EXPECT_EQ(Executed(), QStringList{"等待"});
    EXPECT_TRUE(host.stopped.isEmpty());

    // A stop pressed while nothing runs does not cut the next run short.
    host.runner = nullptr;
    host.executed.clear();
    Click("stopButton");
    Click("runAllButton");
    EXPECT_EQ(host.executed.size(), 3);
    EXPECT_EQ(Status(), QStringLiteral("自动标定流程完成！"));
}

TEST_F(AssistantTest, AFailingStepEndsTheRunWithItsText)
{
    // A result other than kStepDone ends the run; code 6 is reported with its status text as an
    // info message and in the status label, and the host receives the code.
    host.runner = [](AutoSetStep& step) { return step.CommandStr == QStringLiteral("等待") ? 6 : kStepDone; };
    ShowAndRun("runAllButton");
    EXPECT_EQ(Executed(), (QStringList{"上传", "等待"}));
    EXPECT_EQ(messages.Texts(), QStringList{"info|没有找到操作对象！"});
    EXPECT_EQ(Status(), QStringLiteral("没有找到操作对象！"));
    EXPECT_EQ(host.failed, QList<int>{6});
    EXPECT_EQ(Progress(), CMyProgressCtrl::kMaximum);

    messages.Clear();
    // A code with no text of its own falls back to the unrecognized-status text.
    host.runner = [](AutoSetStep&) { return 42; };
    Click("runAllButton");
    EXPECT_EQ(messages.Texts(), QStringList{"info|状态未识别！"});
}

TEST_F(AssistantTest, ButtonsPressedDuringARunStartNothing)
{
    // Clicks made while a step runs, including on a newly selected row, must start nothing, so the
    // first run still goes through all three steps once.
    host.runner = [this](AutoSetStep& step) {
        if (step.CommandStr == QStringLiteral("上传")) {
            StepList()->setCurrentRow(2);
            Click("runFromSelectedButton");
            Click("runAllButton");
        }
        return kStepDone;
    };
    ShowAndRun("runAllButton");
    EXPECT_EQ(Executed(), (QStringList{"上传", "等待", "标定"}));
}

TEST_F(AssistantTest, StartAutoCalRunsTheFlowAndReportsHowItEnded)
{
    assistant->ShowWindow();
    // Called directly, without a button, the run reports its end through finished, which the
    // button runs do not.
    assistant->StartAutoCal();
    EXPECT_EQ(host.executed.size(), 3);
    EXPECT_EQ(host.finished, 1);
    EXPECT_TRUE(host.failed.isEmpty());

    // Stopped: the step index, then the end.
    host.executed.clear();
    host.finished = 0;
    host.runner = [this](AutoSetStep& step) {
        if (step.CommandStr == QStringLiteral("上传"))
            Click("stopButton");
        return kStepDone;
    };
    assistant->StartAutoCal();
    EXPECT_EQ(host.stopped, QList<int>{0});
    EXPECT_EQ(host.finished, 1);

    // A flow whose step starts the flow again: the inner start fails instead of recursing.
    host.executed.clear();
    host.finished = 0;
    // The inner start finds a run in progress and reports kStepFailed to the host; the runner
    // passes that on, so the outer run ends at 等待 with its failure text.
    host.runner = [this](AutoSetStep& step) {
        if (step.CommandStr != QStringLiteral("等待"))
            return kStepDone;
        assistant->StartAutoCal();
        return host.failed.isEmpty() ? kStepDone : kStepFailed;
    };
    assistant->StartAutoCal();
    EXPECT_EQ(Executed(), (QStringList{"上传", "等待"}));
    EXPECT_EQ(host.failed, (QList<int>{kStepFailed, kStepFailed})) << "the refused start, then the failed step";
    // Both the refused inner start and the outer run report an end.
    EXPECT_EQ(host.finished, 2);
    EXPECT_EQ(messages.Texts(), QStringList{"info|操作失败！"});
}

TEST_F(AssistantTest, ExitDuringARunStopsItAfterTheCurrentStep)
{
    // Exit pressed during the first step closes the window, cancels waiting once and keeps the
    // remaining steps from running.
    host.runner = [this](AutoSetStep& step) {
        if (step.CommandStr == QStringLiteral("上传"))
            Click("exitButton");
        return kStepDone;
    };
    ShowAndRun("runAllButton");
    EXPECT_EQ(Executed(), QStringList{"上传"});
    EXPECT_FALSE(assistant->IsWindowOpen());
    EXPECT_FALSE(assistant->isVisible());
    EXPECT_EQ(host.cancelWaits, 1);
}

TEST_F(AssistantTest, OpeningListsTheCurrentFlowAfreshAndAnEmptyFlowIsReported)
{
    assistant->ShowWindow();
    EXPECT_EQ(StepList()->count(), 3);
    EXPECT_EQ(StepList()->currentRow(), 0);
    // reject closes the window, so the next ShowWindow counts as a fresh opening.
    assistant->reject();

    ConfigData().currentSteps.clear();
    assistant->ShowWindow();
    EXPECT_EQ(StepList()->count(), 0);
    EXPECT_EQ(messages.Texts(), QStringList{"info|没有找到相关自动标定流程！"});
    // With no steps listed, neither run button starts anything.
    Click("runFromSelectedButton");
    Click("runAllButton");
    EXPECT_TRUE(host.executed.isEmpty());

    // A second request while the window is open only brings it to the front.
    ConfigData().currentSteps = {Step(QStringLiteral("新步骤"))};
    assistant->ShowWindow();
    EXPECT_EQ(StepList()->count(), 0);
    EXPECT_EQ(messages.Texts().size(), 1);
}

} // namespace
