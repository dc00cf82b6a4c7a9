#include "AutoAssisUdpDlg.h"

#include "AutoCalLog.h"
#include "AutoCalStatus.h"
#include "CConfigXmlData.h"
#include "CMyListBox.h"
#include "CUdpLink.h"
#include "CodePage.h"
#include "DeviceOperation.h"
#include "IAutoCalHost.h"
#include "Language.h"
#include "MessageSeam.h"
#include "RemoteCommand.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <iterator>

namespace {

const char* const kStartLines[] = {"插入栓注水...完成", "进行神经连接...完成", "思考形态设定为火星文",
                                   "作战控制连线已完成！", "待命..."};
const char* const kStopLines[] = {"作战终了...", "已断开控制连线", "德玛西亚万岁！"};

// The fields of the last command as the field list shows them, in this order.
struct FieldLine {
    const char* label;
    QString AutoSetStep::*field;
};
const FieldLine kFieldLines[] = {
    {"命令:", &AutoSetStep::CommandStr},   {"型号:", &AutoSetStep::modelName},
    {"界面:", &AutoSetStep::region},       {"动作:", &AutoSetStep::actionCommand},
    {"对象:", &AutoSetStep::targetObject}, {"数据:", &AutoSetStep::valueRecv},
    {"时间戳:", &AutoSetStep::timeStamp},
};

const QString kStartCaption = QStringLiteral("开始udp程控");
const QString kStopCaption = QStringLiteral("断开udp程控");
const QString kParseError = QStringLiteral("命令解析错误！");

} // namespace

AutoAssisUdpDlg::AutoAssisUdpDlg(IAutoCalHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_log(new CMyListBox(this)), m_fields(new QListWidget(this)),
      m_toggleButton(new QPushButton(kStartCaption, this))
{
    setObjectName(QStringLiteral("AutoAssisUdpDlg"));
    setWindowTitle(QStringLiteral("Udp程控小助手"));
    m_log->setObjectName(QStringLiteral("log"));
    m_fields->setObjectName(QStringLiteral("fields"));
    m_toggleButton->setObjectName(QStringLiteral("toggleButton"));
    m_toggleButton->setAutoDefault(false);
    auto* exit = new QPushButton(QStringLiteral("退出"), this);
    exit->setObjectName(QStringLiteral("exitButton"));
    exit->setAutoDefault(false);
    connect(m_toggleButton, &QPushButton::clicked, this, &AutoAssisUdpDlg::ToggleRemoteControl);
    connect(exit, &QPushButton::clicked, this, &AutoAssisUdpDlg::reject);
    m_host.ConnectUdpReceived(this, [this] { OnDatagram(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_log, 0, 0, 1, 2);
    layout->addWidget(m_fields, 0, 2);
    layout->addWidget(m_toggleButton, 1, 0);
    layout->addWidget(exit, 1, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(2, 1);
    resize(560, 360);
}

void AutoAssisUdpDlg::ShowWindow()
{
    if (!m_windowOpen) {
        m_windowOpen = true;
        m_log->clear();
        m_fields->clear();
        m_log->AddLine(QStringLiteral("请点击开始按钮！"));
        m_toggleButton->setText(kStartCaption);
    }
    show();
    raise();
    activateWindow();
}

void AutoAssisUdpDlg::reject()
{
    m_windowOpen = false;
    DropWaitingCommands();
    QDialog::reject();
}

void AutoAssisUdpDlg::ToggleRemoteControl()
{
    m_running = !m_running;
    qCInfo(lcAutoCal) << "remote control" << (m_running ? "on" : "off");
    if (m_running) {
        AddLines(kStartLines, static_cast<int>(std::size(kStartLines)));
    } else {
        AddLines(kStopLines, static_cast<int>(std::size(kStopLines)));
        DropWaitingCommands();
    }
    m_toggleButton->setText(m_running ? kStopCaption : kStartCaption);
}

void AutoAssisUdpDlg::AddLines(const char* const* lines, int count)
{
    for (int k = 0; k < count; ++k)
        m_log->AddLine(QString::fromUtf8(lines[k]));
}

// A command the station sent before the remote control was stopped or the console closed,
// and that has not started yet, is dropped unanswered: it would run after the technician (or
// the closing program) took the line back, on ports that may be released by then.
void AutoAssisUdpDlg::DropWaitingCommands()
{
    const int dropped = DeviceOperation::DropQueued(this);
    if (dropped > 0)
        m_log->AddLine(Tr("%1 commands not yet executed were dropped", "已丢弃%1条未执行的命令").arg(dropped));
}

// A command is taken when it arrives (while the console is open and running) and executed
// as a device operation of its own: one that arrives while another operation runs (a
// command before it, a download) waits for its end, and every one gets its reply in the
// order they came.
void AutoAssisUdpDlg::OnDatagram()
{
    if (!m_windowOpen || !m_running)
        return;
    DeviceOperation::Queue(this, "station command",
                           [this, text = m_host.UdpLink().receivedText] { ExecuteCommand(text); });
}

void AutoAssisUdpDlg::ExecuteCommand(const QString& text)
{
    m_log->AddLine(QStringLiteral("收到命令"));
    m_fields->clear();
    AutoSetStep& command = ConfigData().remoteCommand;
    if (!ParseRemoteCommand(ToAnsi(text), command)) {
        // No reply: the station could not tell which command it answers. Only logged, as a
        // command runs only while the remote control does, and nobody watches then.
        qCWarning(lcAutoCal).noquote() << "command not parsed:" << text;
        m_log->AddLine(kParseError);
        return;
    }
    m_log->AddLine(command.CommandStr + QStringLiteral(",执行..."));
    ShowCommandFields();
    ReplyAndReport(m_host.ExecuteStep(command));
}

void AutoAssisUdpDlg::ShowCommandFields()
{
    const AutoSetStep& command = ConfigData().remoteCommand;
    for (const FieldLine& line : kFieldLines)
        m_fields->addItem(QString::fromUtf8(line.label) + command.*line.field);
}

void AutoAssisUdpDlg::ReplyAndReport(int statusCode)
{
    AutoSetStep& command = ConfigData().remoteCommand;
    command.statusCode = QString::asprintf("%d", statusCode);
    CUdpLink& link = m_host.UdpLink();
    link.sendText = BuildReply(command);
    link.Send();

    const QString text = StatusCodeText(statusCode);
    if (IsSuccessCode(statusCode)) {
        m_log->AddLine(text);
        return;
    }
    // While the remote control runs nobody watches the console and the station waits for the
    // next reply. Stopped during the command, a technician has taken over and is told.
    if (!m_running)
        ShowMessage(this, text, QStringLiteral("info"), MsgButtons::Ok);
    m_log->AddLine(QStringLiteral("执行失败：") + text);
}
