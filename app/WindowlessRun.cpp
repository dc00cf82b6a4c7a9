#include "WindowlessRun.h"

#include "CConfigXmlData.h"
#include "CTesselDlg.h"
#include "ConfigDlg.h"
#include "ConsoleMessagePresenter.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "ModelSelectDlg.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

void PrintLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
    std::fflush(stream);
}

int Fail(int status, const QString& text)
{
    PrintLine(stderr, QStringLiteral("tessel: ") + text);
    return status;
}

} // namespace

WindowlessRun::WindowlessRun(CTesselDlg& window, const ConsoleMessagePresenter& messages)
    : m_window(window), m_messages(messages)
{
}

int WindowlessRun::Run(const WindowlessJob& job)
{
    ModelSelectDlg* selection = m_window.ModelSelectPage();
    ConfigDlg* config = m_window.ConfigPage();
    if (!selection || !config)
        return Fail(WindowlessJob::kFailed, Tr("The release mode has no model selection or configuration page.",
                                               "发布模式没有选型或组态页面。"));
    QObject::connect(config, &ConfigDlg::statusChanged, config, [](const QString& text) { PrintLine(stderr, text); });
    int status = Start(job, *selection);
    if (status == WindowlessJob::kSucceeded) {
        // Like a button's action, the whole job is one device operation: a station
        // command arriving meanwhile waits for its end.
        const DeviceOperation operation("configuration without a window");
        if (!operation)
            return Fail(WindowlessJob::kFailed, DeviceOperation::BusyText());
        status = job.kind == WindowlessJob::Kind::Upload ? Upload(job, *config) : Download(job, *config);
        status = Ending(status);
    }
    if (job.json)
        PrintSummary(job, *config, status);
    return status;
}

int WindowlessRun::Start(const WindowlessJob& job, ModelSelectDlg& selection)
{
    if (!job.model.isEmpty() && !selection.SelectModel(job.model))
        return Fail(WindowlessJob::kBadArguments,
                    Tr("There is no model \"%1\" in the installation.", "安装中没有型号“%1”。").arg(job.model));
    if (job.port > 0 && !selection.SelectPort(job.port))
        return Fail(WindowlessJob::kFailed, Tr("The port COM%1 does not open with the model's settings.",
                                               "串口COM%1无法按型号的设置打开。")
                                                .arg(job.port));
    if (job.fastReplies)
        selection.UseFastRepliesForThisRun();
    if (!selection.StartCommunication())
        return Fail(WindowlessJob::kFailed, Tr("Communication did not start.", "通讯未能启动。"));
    return WindowlessJob::kSucceeded;
}

int WindowlessRun::Upload(const WindowlessJob& job, ConfigDlg& config)
{
    if (!config.UploadAllPages() || !config.SaveParametersTo(job.file))
        return WindowlessJob::kFailed;
    return WindowlessJob::kSucceeded;
}

int WindowlessRun::Download(const WindowlessJob& job, ConfigDlg& config)
{
    if (!config.UploadAllPages())
        return WindowlessJob::kFailed;
    if (!config.OpenParametersFrom(job.file))
        return WindowlessJob::kBadArguments;
    config.UseVerificationForThisRun(job.verify);
    return config.DownloadAllPages() ? WindowlessJob::kSucceeded : WindowlessJob::kFailed;
}

// A question nobody answered was refused: whatever the run did after it is not what a
// person would have chosen, so it fails.
int WindowlessRun::Ending(int status) const
{
    if (m_messages.UnansweredQuestions().isEmpty())
        return status;
    Fail(WindowlessJob::kFailed, Tr("A question had no answer and counted as No (answers go in TESSEL_MESSAGE_ANSWERS): %1",
                                    "问题没有回答，按“否”处理（回答写在TESSEL_MESSAGE_ANSWERS中）：%1")
                                     .arg(m_messages.UnansweredQuestions().join(QStringLiteral(" / "))));
    return status == WindowlessJob::kSucceeded ? WindowlessJob::kFailed : status;
}

void WindowlessRun::PrintSummary(const WindowlessJob& job, const ConfigDlg& config, int status) const
{
    const CConfigXmlData& data = ConfigData();
    QJsonObject summary{
        {QStringLiteral("operation"), job.kind == WindowlessJob::Kind::Upload ? QStringLiteral("upload")
                                                                                : QStringLiteral("download")},
        {QStringLiteral("file"), job.file},
        {QStringLiteral("model"), data.currentModelName},
        {QStringLiteral("port"), data.currentPort},
        {QStringLiteral("succeeded"), status == WindowlessJob::kSucceeded},
        {QStringLiteral("exitStatus"), status},
    };
    if (job.kind == WindowlessJob::Kind::Download) {
        const DownloadReport& report = config.LastDownload();
        summary.insert(QStringLiteral("written"), report.written);
        summary.insert(QStringLiteral("verified"), job.verify ? QJsonValue(report.verified) : QJsonValue());
        summary.insert(QStringLiteral("differing"), QJsonArray::fromStringList(report.differing));
        summary.insert(QStringLiteral("unread"), QJsonArray::fromStringList(report.unread));
        summary.insert(QStringLiteral("notVerifiable"), QJsonArray::fromStringList(report.notVerifiable));
    }
    PrintLine(stdout, QString::fromUtf8(QJsonDocument(summary).toJson(QJsonDocument::Compact)));
}
