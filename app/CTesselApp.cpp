#include "CTesselApp.h"

#include "CTesselDlg.h"
#include "ConsoleMessagePresenter.h"
#include "WindowlessRun.h"
#include "QtFileDialogPresenter.h"
#include "QtMessagePresenter.h"
#include "ScriptedFileDialogPresenter.h"
#include "ScriptedMessagePresenter.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

CTesselApp::CTesselApp(QList<MsgAnswer> scriptedAnswers) : m_scriptedAnswers(std::move(scriptedAnswers)) {}
CTesselApp::~CTesselApp()
{
    SetMessagePresenter(nullptr);
    SetFileDialogPresenter(nullptr);
}

// An unattended run (a test station, the whole-program tests) sets TESSEL_MESSAGE_LOG:
// messages are then written to that file and answered with the scripted answers
// (TESSEL_MESSAGE_ANSWERS) instead of waiting for a person; TESSEL_FILE_DIALOG_ANSWERS likewise answers the file
// dialogs with paths separated by ';'.
void CTesselApp::InstallPresenters()
{
    const QString messageLog = qEnvironmentVariable("TESSEL_MESSAGE_LOG");
    if (messageLog.isEmpty()) {
        m_messages = std::make_unique<QtMessagePresenter>();
    } else {
        auto scripted = std::make_unique<ScriptedMessagePresenter>();
        scripted->SetLogFile(messageLog);
        scripted->QueueAnswers(m_scriptedAnswers);
        m_messages = std::move(scripted);
    }
    SetMessagePresenter(m_messages.get());

    if (qEnvironmentVariableIsSet("TESSEL_FILE_DIALOG_ANSWERS")) {
        auto scripted = std::make_unique<ScriptedFileDialogPresenter>();
        scripted->QueuePaths(qEnvironmentVariable("TESSEL_FILE_DIALOG_ANSWERS").split(QLatin1Char(';')));
        m_fileDialogs = std::move(scripted);
    } else {
        m_fileDialogs = std::make_unique<QtFileDialogPresenter>();
    }
    SetFileDialogPresenter(m_fileDialogs.get());
}

// The frame log is for whoever chases a misbehaving device: asked for with
// QT_LOGGING_RULES (e.g. "tessel.comm.frames.debug=true"), silent otherwise. A run without
// a window also keeps the information lines out of its standard error, which is its
// progress report; warnings still go there.
void CTesselApp::QuietLogs(bool withoutWindow)
{
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(withoutWindow ? QStringLiteral("tessel.*.debug=false\ntessel.*.info=false")
                                                       : QStringLiteral("tessel.*.debug=false"));
}

int CTesselApp::RunWithoutWindow(const WindowlessJob& job)
{
    QuietLogs(true);
    auto console = std::make_unique<ConsoleMessagePresenter>();
    console->SetLogFile(qEnvironmentVariable("TESSEL_MESSAGE_LOG"));
    console->QueueAnswers(m_scriptedAnswers);
    ConsoleMessagePresenter& messages = *console;
    m_messages = std::move(console);
    SetMessagePresenter(m_messages.get());
    // No paths: a file dialog asked for is cancelled instead of opening a window.
    m_fileDialogs = std::make_unique<ScriptedFileDialogPresenter>();
    SetFileDialogPresenter(m_fileDialogs.get());

    CTesselDlg window;
    if (!window.Initialise(true))
        return WindowlessJob::kFailed;
    return WindowlessRun(window, messages).Run(job);
}

int CTesselApp::Run(const StationSetup& setup)
{
    QuietLogs(false);
    InstallPresenters();
    CTesselDlg dialog;
    if (!dialog.Initialise())
        return 1;
    dialog.show();
    QTimer::singleShot(0, &dialog, [&dialog, setup] { dialog.RunStationSetup(setup); });
    return QApplication::exec();
}
