/*
 * Drives a command-line upload or download through the main window's model selection and
 * configuration pages in a fixed order. Run first prepares the model, the parameter file and the
 * port, then starts communication, then does the transfer inside one device operation, and finally
 * checks for unanswered questions. Each stage returns an exit status, and the next one runs only
 * on success. Fail keeps only the first reason in m_reason, while the statusChanged connection
 * keeps the latest workspace status line in m_lastStatus; the JSON summary reads both.
 */
#include "WindowlessRun.h"

#include "CCedarDownloadConfirm.h"
#include "CConfigXmlData.h"
#include "CTesselDlg.h"
#include "ConfigDlg.h"
#include "ConsoleMessagePresenter.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "ModelParameterFile.h"
#include "ModelSelectDlg.h"
#include "PortNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace {

// Flushes after every line, so a script reading the pipe gets each status line as soon as it is
// printed.
void PrintLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
    std::fflush(stream);
}

bool Succeeded(int status)
{
    return status == WindowlessJob::kSucceeded;
}

} // namespace

WindowlessRun::WindowlessRun(CTesselDlg& window, ConsoleMessagePresenter& messages)
    : m_window(window), m_messages(messages)
{
}

int WindowlessRun::Run(const WindowlessJob& job)
{
    // Both pages may be null; the run then fails with kFailed before any connection or answer is
    // set up.
    ModelSelectDlg* selection = m_window.ModelSelectPage();
    ConfigDlg* config = m_window.ConfigPage();
    if (!selection || !config)
        return Fail(WindowlessJob::kFailed, Tr("The release mode has no model selection or configuration page.",
                                               "发布模式没有选型或组态页面。"));
    // The page is the connection's context object, so the connection ends with the page. Each
    // status line is echoed to standard error and also kept for FailAsStatusSays.
    QObject::connect(config, &ConfigDlg::statusChanged, config, [this](const QString& text) {
        m_lastStatus = text;
        PrintLine(stderr, text);
    });
    // This is registered before any stage, so the question whether downloaded data go into effect
    // is answered Yes whenever it comes, instead of taking the next --answer.
    if (job.commit)
        m_messages.AnswerAlways(CCedarDownloadConfirm::QuestionText(), MsgAnswer::Yes);
    // Each stage runs only after the previous one succeeded. For example, an unknown --model gives
    // kBadArguments from Prepare, Start and the transfer are skipped, and 2 is returned after the
    // summary.
    int status = Prepare(job, *selection, *config);
    if (Succeeded(status))
        status = Start(job, *selection);
    if (Succeeded(status)) {
        // Like a button's action, the whole job is one device operation: a station
        // command arriving meanwhile waits for its end.
        const DeviceOperation operation("configuration without a window");
        // When the device operation is not granted, the run fails with kFailed and the busy text.
        if (!operation)
            return Fail(WindowlessJob::kFailed, DeviceOperation::BusyText());
        status = job.kind == WindowlessJob::Kind::Upload ? Upload(job, *config) : Download(job, *config);
        // Upload and Download return only kSucceeded or kFailed, so Ending either keeps that
        // status or turns a success into kFailed.
        status = Ending(status);
    }
    if (job.json)
        PrintSummary(job, *selection, *config, status);
    return status;
}

// Everything that can be refused without the device is refused before it is touched: the
// model, the parameter file of a download, the port.
int WindowlessRun::Prepare(const WindowlessJob& job, ModelSelectDlg& selection, ConfigDlg& config)
{
    // An empty model keeps the page's current selection. The model is selected before the file is
    // read because the file is checked against SelectedModelName.
    if (!job.model.isEmpty() && !selection.SelectModel(job.model))
        return Fail(WindowlessJob::kBadArguments,
                    Tr("There is no model \"%1\" in the installation.", "安装中没有型号“%1”。").arg(job.model));
    // This fills m_file, which Download writes later. An upload reads no file here, since its FILE
    // is the output.
    if (job.kind == WindowlessJob::Kind::Download
        && !ReadParameterFileOfModel(&config, job.file, selection.SelectedModelName(), m_file))
        return Fail(WindowlessJob::kBadArguments,
                    Tr("The parameter file %1 was refused.", "参数文件%1被拒绝。").arg(job.file));
    return SelectPort(job, selection);
}

// The port given, or else the remembered one: a run nobody watches must not configure
// whatever device happens to answer on another port.
int WindowlessRun::SelectPort(const WindowlessJob& job, ModelSelectDlg& selection)
{
    // With --port 3 the port is 3, and it gets no PortExists check. With no --port and a
    // remembered 5, COM5 is used only if PortExists(5) holds. A value of 0 or less is refused.
    const int port = job.port > 0 ? job.port : ConfigData().localEntry.nrComForInstrument;
    if (port <= 0)
        return Fail(WindowlessJob::kBadArguments,
                    Tr("No port was given and none is remembered; name the port with --port.",
                       "没有指定串口，也没有记住的串口；请用--port指定串口。"));
    if (job.port <= 0 && !PortExists(port))
        return Fail(WindowlessJob::kBadArguments,
                    Tr("The remembered port COM%1 does not exist; name the port with --port.",
                       "记住的串口COM%1不存在；请用--port指定串口。")
                        .arg(port));
    if (!selection.SelectPort(port))
        return Fail(WindowlessJob::kFailed, Tr("The port COM%1 does not open with the model's settings.",
                                               "串口COM%1无法按型号的设置打开。")
                                                .arg(port));
    return WindowlessJob::kSucceeded;
}

int WindowlessRun::Start(const WindowlessJob& job, ModelSelectDlg& selection)
{
    // This is set before StartCommunication, so the start itself already uses fast reply
    // detection.
    if (job.fastReplies)
        selection.UseFastRepliesForThisRun();
    if (!selection.StartCommunication())
        return Fail(WindowlessJob::kFailed, Tr("Communication did not start.", "通讯未能启动。"));
    return WindowlessJob::kSucceeded;
}

int WindowlessRun::Upload(const WindowlessJob& job, ConfigDlg& config)
{
    // The page reports its failure only on the status line, so the reason comes from m_lastStatus.
    if (!config.UploadAllPages())
        return FailAsStatusSays();
    if (!config.SaveParametersTo(job.file))
        return Fail(WindowlessJob::kFailed, Tr("The parameters were not saved to %1.", "参数未能保存到%1。").arg(job.file));
    return WindowlessJob::kSucceeded;
}

int WindowlessRun::Download(const WindowlessJob& job, ConfigDlg& config)
{
    // A file whose keys are all foreign would write the device's own values back and
    // call that a download of the file.
    const bool namesAParameter = std::any_of(m_file.pairs.begin(), m_file.pairs.end(),
                                             [&config](const ParameterPair& pair) { return config.FindObject(pair.key); });
    if (!namesAParameter)
        return Fail(WindowlessJob::kFailed, Tr("%1 names no parameter of %2; nothing was written.",
                                               "%1中没有%2的参数；没有写入任何数据。")
                                                .arg(job.file, ConfigData().currentModelName));
    // The device's values are read before AssignParameters, so a parameter the file does not name
    // is downloaded with the device's own value.
    if (!config.UploadAllPages())
        return FailAsStatusSays();
    config.AssignParameters(m_file);
    config.UseVerificationForThisRun(job.verify);
    if (!config.DownloadAllPages())
        return FailAsStatusSays();
    // DownloadAllPages can succeed while the device was told to discard the data; this flag
    // catches that case.
    if (config.LastDownload().discarded)
        return Fail(WindowlessJob::kFailed,
                    Tr("The device discarded the downloaded data: the question whether they go into effect was not "
                       "answered Yes (--commit answers it).",
                       "设备已丢弃所下载的数据：是否生效的问题没有回答“是”（用--commit回答）。"));
    return WindowlessJob::kSucceeded;
}

// A question nobody answered was refused: whatever the run did after it is not what a
// person would have chosen, so it fails.
int WindowlessRun::Ending(int status)
{
    if (m_messages.UnansweredQuestions().isEmpty())
        return status;
    return Fail(WindowlessJob::kFailed,
                Tr("A question had no answer and counted as No (--answer answers questions in order, --commit the "
                   "one whether downloaded data go into effect): %1",
                   "问题没有回答，按“否”处理（--answer按顺序回答问题，--commit回答数据是否生效）：%1")
                    .arg(m_messages.UnansweredQuestions().join(QStringLiteral(" / "))));
}

// Every reason goes to standard error with the program-name prefix. Only the first is kept for the
// summary, so a later Ending failure does not hide the step that failed first.
int WindowlessRun::Fail(int status, const QString& reason)
{
    PrintLine(stderr, QStringLiteral("tessel: ") + reason);
    if (m_reason.isEmpty())
        m_reason = reason;
    return status;
}

// Prints nothing, because the status line was already echoed. It fills m_reason only when no
// earlier reason exists.
int WindowlessRun::FailAsStatusSays()
{
    if (m_reason.isEmpty())
        m_reason = m_lastStatus;
    return WindowlessJob::kFailed;
}

void WindowlessRun::PrintSummary(const WindowlessJob& job, const ModelSelectDlg& selection, const ConfigDlg& config,
                                 int status) const
{
    QJsonObject summary{
        {QStringLiteral("operation"), job.kind == WindowlessJob::Kind::Upload ? QStringLiteral("upload")
                                                                                : QStringLiteral("download")},
        {QStringLiteral("file"), job.file},
        // The model the run is for; the port only once communication started on it.
        {QStringLiteral("model"), selection.SelectedModelName()},
        {QStringLiteral("port"), ConfigData().currentPort},
        {QStringLiteral("succeeded"), Succeeded(status)},
        {QStringLiteral("exitStatus"), status},
    };
    if (!Succeeded(status))
        summary.insert(QStringLiteral("reason"), m_reason);
    if (job.kind == WindowlessJob::Kind::Download) {
        const DownloadReport& report = config.LastDownload();
        summary.insert(QStringLiteral("written"), report.written);
        summary.insert(QStringLiteral("discarded"), report.discarded);
        // The value is null rather than false without --verify, so a reader can tell "not checked"
        // from "failed".
        summary.insert(QStringLiteral("verified"), job.verify ? QJsonValue(report.verified) : QJsonValue());
        summary.insert(QStringLiteral("differing"), QJsonArray::fromStringList(report.differing));
        summary.insert(QStringLiteral("unread"), QJsonArray::fromStringList(report.unread));
        summary.insert(QStringLiteral("notVerifiable"), QJsonArray::fromStringList(report.notVerifiable));
    }
    // Compact JSON keeps the summary on one line of standard output, apart from the status lines
    // on standard error.
    PrintLine(stdout, QString::fromUtf8(QJsonDocument(summary).toJson(QJsonDocument::Compact)));
}
