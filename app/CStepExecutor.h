#pragma once

#include "AutoSetFlowRecords.h"

#include <QList>
#include <QString>

class CMySettingDlgST;
class CTesselDlg;
class QEventLoop;

// Executes one automatic calibration step (of the assistant's flow or of the test
// station's remote command) over the pages a user would drive, and gives its status
// code (AutoCalStatus.h). Lives in the main window, the one place that reaches every page.
class CStepExecutor {
public:
    explicit CStepExecutor(CTesselDlg& mainWindow);

    int Execute(AutoSetStep& step);

    // Ends every running Wait step at once (a step may run inside another one's wait).
    void CancelWait();

    // How the assistant's run started by a StartAutoCali step ended.
    bool runFailed = false;
    bool runStopped = false;
    bool runFinished = false;

private:
    int ExecuteConfig(AutoSetStep& step);
    int ExecuteSettingCalibrate(AutoSetStep& step);
    int ExecuteSettingGetValue(AutoSetStep& step);
    int ExecuteNull(AutoSetStep& step);
    CMySettingDlgST* CalibrationPage() const;

    int ShowWindow(const QString& className);
    // Wait (a nested loop) or ThreadSleep (a blocked thread) of the step's value.
    int Pause(const QString& action, const QString& value);
    int Wait(int milliseconds);
    int StartAutoCali();
    int SwitchPortForMultimeter(const QString& value);
    int PopOutMsgBox(const QString& className, const QString& text);

    CTesselDlg& m_main;
    QList<QEventLoop*> m_waits;  // the loops of the running Wait steps, innermost last
};
