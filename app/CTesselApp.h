#pragma once

#include "StationSetup.h"
#include "WindowlessJob.h"

#include <memory>

class IFileDialogPresenter;
class IMessagePresenter;

// Start-up of the program: chooses how messages and file dialogs are presented, shows
// the main window, and gives the program's exit status.
class CTesselApp {
public:
    CTesselApp();
    ~CTesselApp();

    // Runs the main window until it closes. Non-zero when start-up failed. With
    // startCommunication, the start button of model selection is pressed once the window
    // is up (test stations); a failed start leaves the window open with its messages.
    int Run(const StationSetup& setup = {});
    // Runs the job on the main window's pages without showing any window (no splash
    // either): messages go to standard error, file dialogs are cancelled. The job's
    // exit status (WindowlessJob).
    int RunWithoutWindow(const WindowlessJob& job);

private:
    void InstallPresenters();
    static void QuietLogs(bool withoutWindow);

    std::unique_ptr<IMessagePresenter> m_messages;
    std::unique_ptr<IFileDialogPresenter> m_fileDialogs;
};
