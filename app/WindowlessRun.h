#pragma once

#include "ParameterFileRecord.h"
#include "WindowlessJob.h"

#include <QString>

class CTesselDlg;
class ConfigDlg;
class ConsoleMessagePresenter;
class ModelSelectDlg;

// Runs a WindowlessJob on the main window's pages, none of them shown: chooses the model
// and port (the job's, or the remembered ones, never another), reads the parameter file of
// a download, and only then starts communication as the start button does and does Upload
// All + Save, or Upload All + the file's values + Download All (+ verification). The
// values of the device are read first so that a parameter the file does not name keeps
// the device's value. Every status line of the workspace goes to standard error, one per
// page and step; messages have gone there through the console presenter. A question
// nobody answered fails the run, whatever followed it, and so does a download whose data
// the device was told to discard.
class WindowlessRun {
public:
    WindowlessRun(CTesselDlg& window, ConsoleMessagePresenter& messages);

    // The program's exit status (WindowlessJob::kSucceeded ...).
    int Run(const WindowlessJob& job);

private:
    int Prepare(const WindowlessJob& job, ModelSelectDlg& selection, ConfigDlg& config);
    int SelectPort(const WindowlessJob& job, ModelSelectDlg& selection);
    int Start(const WindowlessJob& job, ModelSelectDlg& selection);
    int Upload(const WindowlessJob& job, ConfigDlg& config);
    int Download(const WindowlessJob& job, ConfigDlg& config);
    int Ending(int status);
    // Says why the run fails (the first reason is the one the summary gives).
    int Fail(int status, const QString& reason);
    // A failure the workspace's status line has already told.
    int FailAsStatusSays();
    void PrintSummary(const WindowlessJob& job, const ModelSelectDlg& selection, const ConfigDlg& config,
                      int status) const;

    CTesselDlg& m_window;
    ConsoleMessagePresenter& m_messages;
    ParameterFileRecord m_file;  // what a download writes, read before the device is touched
    QString m_lastStatus;
    QString m_reason;
};
