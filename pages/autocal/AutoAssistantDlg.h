#pragma once

#include <QDialog>

class CMyProgressCtrl;
class IAutoCalHost;
class QLabel;
class QListWidget;
class QPushButton;

// "自动标定小助手": runs the current flow (ConfigData().currentSteps) step by step through
// the host, from the first step or from the selected one, and can be stopped between steps.
// The object lives with the main window; its window is opened by ShowWindow and closed by
// "退出", and reopening it lists the steps afresh.
class AutoAssistantDlg : public QDialog {
    Q_OBJECT
public:
    explicit AutoAssistantDlg(IAutoCalHost& host, QWidget* parent = nullptr);

    // Opens the window with the steps listed afresh, or brings the open one to the front.
    void ShowWindow();
    bool IsWindowOpen() const { return m_windowOpen; }
    bool IsRunning() const { return m_running; }

    // Runs the whole flow for a StartAutoCali step: the host hears of a failure or a stop
    // as it happens, and of the end in every case. A run already in progress is not
    // started again inside itself (a flow that starts itself would never end): the
    // request fails with status 3. The step's caller holds the device operation.
    void StartAutoCal();

    // "开始标定", "从当前开始", "停止"; ignored while a run is in progress, except "停止".
    // A run started here is a device operation of its own, refused on the status line
    // while another one runs.
    void RunAll();
    void RunFromSelected();
    void Stop();
    // "退出" and the close box: a run in progress is stopped after its current step.
    void reject() override;

private:
    enum class Origin { User, StartCommand };

    void FillStepList();
    int SelectedRow() const;
    void RunForUser(int first);
    void Run(int first, Origin origin);
    bool RunStep(int index, int first);
    void SetStatus(const QString& text);

    IAutoCalHost& m_host;
    QListWidget* m_stepList;
    CMyProgressCtrl* m_progress;
    QLabel* m_status;
    bool m_windowOpen = false;
    bool m_running = false;
    bool m_stopRequested = false;
};
