#pragma once

#include "WindowlessJob.h"

class CTesselDlg;
class ConfigDlg;
class ConsoleMessagePresenter;
class ModelSelectDlg;

// Runs a WindowlessJob on the main window's pages, none of them shown: starts
// communication as the start button does (with the job's model and port, if given), then
// Upload All + Save, or Upload All + Open + Download All (+ verification). The values of
// the device are read first so that a parameter the file does not name keeps the device's
// value. Every status line of the workspace goes to standard error, one per page and step;
// messages have gone there through the console presenter. A question nobody answered fails
// the run, whatever followed it.
class WindowlessRun {
public:
    WindowlessRun(CTesselDlg& window, const ConsoleMessagePresenter& messages);

    // The program's exit status (WindowlessJob::kSucceeded ...).
    int Run(const WindowlessJob& job);

private:
    int Start(const WindowlessJob& job, ModelSelectDlg& selection);
    int Upload(const WindowlessJob& job, ConfigDlg& config);
    int Download(const WindowlessJob& job, ConfigDlg& config);
    int Ending(int status) const;
    void PrintSummary(const WindowlessJob& job, const ConfigDlg& config, int status) const;

    CTesselDlg& m_window;
    const ConsoleMessagePresenter& m_messages;
};
