/*
 * Runs the flow in ConfigData().currentSteps one step at a time through the host's ExecuteStep,
 * marking the current step in the list and advancing the progress bar. The buttons go through
 * RunForUser, which wraps the whole run in one device operation. A StartAutoCali step from the
 * host goes straight to Run, because its caller already holds the operation. Run sets m_running
 * and clears m_stopRequested, then RunStep executes each step and returns false on a failure, or
 * on a stop that Stop requested while a run was in progress.
 */
#include "AutoAssistantDlg.h"

#include "AutoCalLog.h"
#include "AutoCalStatus.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "DeviceOperation.h"
#include "IAutoCalHost.h"
#include "MessageSeam.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// autoDefault is turned off so that a button with focus does not become the dialog's default and
// take the Enter key.
QPushButton* AddButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

AutoAssistantDlg::AutoAssistantDlg(IAutoCalHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_stepList(new QListWidget(this)), m_progress(new CMyProgressCtrl(this)),
      m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("AutoAssistantDlg"));
    setWindowTitle(QStringLiteral("自动标定小助手"));
    m_stepList->setObjectName(QStringLiteral("stepList"));
    m_progress->setObjectName(QStringLiteral("progress"));
    m_status->setObjectName(QStringLiteral("status"));

    QPushButton* runAll = AddButton(this, QStringLiteral("开始标定"), "runAllButton");
    QPushButton* stop = AddButton(this, QStringLiteral("停止"), "stopButton");
    QPushButton* runFromSelected = AddButton(this, QStringLiteral("从当前开始"), "runFromSelectedButton");
    QPushButton* exit = AddButton(this, QStringLiteral("退出"), "exitButton");
    connect(runAll, &QPushButton::clicked, this, &AutoAssistantDlg::RunAll);
    connect(stop, &QPushButton::clicked, this, &AutoAssistantDlg::Stop);
    connect(runFromSelected, &QPushButton::clicked, this, &AutoAssistantDlg::RunFromSelected);
    connect(exit, &QPushButton::clicked, this, &AutoAssistantDlg::reject);
    // "停止" and "退出" stay usable: they are how a running flow is ended.
    for (QPushButton* button : {runAll, runFromSelected})
        DeviceOperation::DisableWhileBusy(button);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_stepList, 0, 0, 1, 4);
    layout->addWidget(m_progress, 1, 0, 1, 4);
    layout->addWidget(m_status, 2, 0, 1, 4);
    layout->addWidget(runAll, 3, 0);
    layout->addWidget(stop, 3, 1);
    layout->addWidget(runFromSelected, 3, 2);
    layout->addWidget(exit, 3, 3);
    resize(420, 480);
}

void AutoAssistantDlg::ShowWindow()
{
    // Taken before m_windowOpen is set, so the status, progress and step list are reset only when
    // the window was closed, not when an open one is brought to the front.
    const bool opening = !m_windowOpen;
    m_windowOpen = true;
    show();
    raise();
    activateWindow();
    if (opening) {
        SetStatus(QString());
        m_progress->setValue(0);
        FillStepList();
    }
}

void AutoAssistantDlg::FillStepList()
{
    m_stepList->clear();
    const QList<AutoSetStep>& steps = ConfigData().currentSteps;
    // With no steps only the message shows and the list stays empty, so RunFromSelected finds no
    // row, while RunAll runs an empty loop and reports the flow complete at once.
    if (steps.isEmpty()) {
        ShowMessage(this, QStringLiteral("没有找到相关自动标定流程！"), QStringLiteral("info"));
        return;
    }
    for (const AutoSetStep& step : steps)
        m_stepList->addItem(step.CommandStr);
    m_stepList->setCurrentRow(0);
}

int AutoAssistantDlg::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = m_stepList->selectedItems();
    // -1 when nothing is selected, otherwise the row of the first selected item.
    return selected.isEmpty() ? -1 : m_stepList->row(selected.first());
}

void AutoAssistantDlg::RunAll()
{
    // Checked as well as the button being disabled while busy; RunFromSelected keeps the same
    // guard.
    if (!m_running)
        RunForUser(0);
}

void AutoAssistantDlg::RunFromSelected()
{
    const int row = SelectedRow();
    if (!m_running && row >= 0)
        RunForUser(row);
}

// A run the user starts is one device operation from its first step to its last: no
// station command or page action reaches the device between two steps.
void AutoAssistantDlg::RunForUser(int first)
{
    // DeviceOperation::Run returns false when another operation holds the device; the run is then
    // not started, and only the status line says so.
    if (!DeviceOperation::Run(this, "automatic calibration flow", [this, first] { Run(first, Origin::User); }))
        SetStatus(DeviceOperation::BusyText());
}

void AutoAssistantDlg::StartAutoCal()
{
    // A StartAutoCali step reached during a run gets failure status 3 and then the end, so the
    // host learns the outcome even though nothing ran.
    if (m_running) {
        qCWarning(lcAutoCal) << "start of the flow refused: a run is in progress";
        m_host.AutoCalFailed(kStepFailed);
        m_host.AutoCalFinished();
        return;
    }
    Run(0, Origin::StartCommand);
}

void AutoAssistantDlg::Stop()
{
    // A stop pressed while nothing runs must not end the next run after its first step.
    if (m_running)
        m_stopRequested = true;
    // CancelWait reaches the host whether or not a run is in progress; only the flag depends on
    // m_running.
    m_host.CancelWait();
}

void AutoAssistantDlg::reject()
{
    // The run is not cut short here: it goes on until its current step ends, and then RunStep sees
    // the flag.
    if (m_running)
        Stop();
    m_windowOpen = false;
    QDialog::reject();
}

void AutoAssistantDlg::Run(int first, Origin origin)
{
    m_running = true;
    m_stopRequested = false;
    qCInfo(lcAutoCal) << "flow run from step" << first;
    SetStatus(QStringLiteral("正在进行自动标定..."));
    // The range is the number of steps left from first: 10 steps started at row 3 give 7, and each
    // RunStep advances it by one.
    m_progress->StartProgress(static_cast<int>(ConfigData().currentSteps.size()) - first);
    if (first == 0 && m_stepList->count() > 0)
        m_stepList->setCurrentRow(0);

    bool completed = true;
    // The bound is read from ConfigData on every pass rather than taken once.
    for (int i = first; i < ConfigData().currentSteps.size(); ++i) {
        if (!RunStep(i, first)) {
            completed = false;
            break;
        }
    }
    if (completed) {
        SetStatus(QStringLiteral("自动标定流程完成！"));
        m_progress->CompleteProgress();
    }
    // Cleared on every way out of the loop. Only a StartCommand run tells the host of the end,
    // because RunStep has already reported any failure or stop.
    m_running = false;
    if (origin == Origin::StartCommand)
        m_host.AutoCalFinished();
}

// Executes step index; false when the run ends after it (failure or stop).
bool AutoAssistantDlg::RunStep(int index, int first)
{
    // Advanced before the step executes, so the bar counts steps begun.
    m_progress->StepIt();
    m_stepList->setCurrentRow(index);
    // A copy, so whatever ExecuteStep writes into its argument does not reach currentSteps.
    AutoSetStep step = ConfigData().currentSteps[index];
    const int code = m_host.ExecuteStep(step);
    qCInfo(lcAutoCal).noquote() << "step" << index << step.CommandStr << "ended with" << code;
    // The host hears of the failure before pending events are processed and before the message box
    // waits for the user.
    if (!IsSuccessCode(code))
        m_host.AutoCalFailed(code);
    // What arrived while the step ran (a click on "停止" above all) counts before the next one.
    QCoreApplication::processEvents();

    // A failure ends the run: the box waits for the user, the status line shows the code's text,
    // and the bar is filled.
    if (!IsSuccessCode(code)) {
        const QString text = StatusCodeText(code);
        ShowMessage(this, text, QStringLiteral("info"));
        SetStatus(text);
        m_progress->CompleteProgress();
        return false;
    }
    // A stop takes effect only after a successful step. It clears its flag so that the next run is
    // not affected. The host hears of it, with the index of the step just done, only for a run
    // that started at step 0.
    if (m_stopRequested) {
        m_stopRequested = false;
        SetStatus(QStringLiteral("自动标定流程已停止"));
        m_progress->CompleteProgress();
        if (first == 0)
            m_host.AutoCalStopped(index);
        return false;
    }
    return true;
}

void AutoAssistantDlg::SetStatus(const QString& text)
{
    m_status->setText(text);
}
