#pragma once

#include "MessageSeam.h"
#include "StationSetup.h"
#include "WindowlessJob.h"

#include <QList>

#include <memory>

class IFileDialogPresenter;
class IMessagePresenter;

// Start-up of the program: chooses how messages and file dialogs are presented, shows
// the main window, and gives the program's exit status.
class CTesselApp {
public:
    // The answers for the questions of an unattended run, in order (TESSEL_MESSAGE_ANSWERS,
    // then --answer): used where messages are not shown to a person.
    explicit CTesselApp(QList<MsgAnswer> scriptedAnswers = {});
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

    QList<MsgAnswer> m_scriptedAnswers;
    std::unique_ptr<IMessagePresenter> m_messages;
    std::unique_ptr<IFileDialogPresenter> m_fileDialogs;
};
