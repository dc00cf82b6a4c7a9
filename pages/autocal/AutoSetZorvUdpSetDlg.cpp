/*
 * Builds the UDP settings pane and wires it to the host's remote-control link. The constructor
 * lays out two groups: the address fields with the apply and console buttons, and the send and
 * receive texts. It also subscribes to the host's datagram notice, so each datagram received
 * replaces the receive window's text. Showing the pane by a program call copies the link's current
 * addresses into the fields; applying reads them back, checks the ports, re-opens the link and
 * saves the addresses to the local entry. All link state lives in the host's CUdpLink; the pane
 * keeps none of its own.
 */
#include "AutoSetZorvUdpSetDlg.h"

#include "AutoCalLog.h"
#include "CConfigXmlData.h"
#include "CIpAddressCtrl.h"
#include "CUdpLink.h"
#include "CodePage.h"
#include "DeviceOperation.h"
#include "CrtNumber.h"
#include "IAutoCalHost.h"
#include "LocalEntryFile.h"
#include "MessageSeam.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Caption of every message box this pane shows.
const QString kCaption = QStringLiteral("MyUdp");
constexpr int kHighestPort = 65535;

// Only 1 to 65535 pass: 0 and 65536 both fail, 1 and 65535 pass.
bool IsPortNumber(int port)
{
    return port >= 1 && port <= kHighestPort;
}

QPushButton* AddButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Puts a label in column 0 and a new Field in column 1 of the given row, so each address row reads
// label, then control.
template <class Field>
Field* AddLabelled(QGridLayout* grid, QWidget* parent, int row, const QString& label, const char* name)
{
    auto* field = new Field(parent);
    field->setObjectName(QLatin1String(name));
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

} // namespace

AutoSetZorvUdpSetDlg::AutoSetZorvUdpSetDlg(IAutoCalHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("AutoSetZorvUdpSetDlg"));

    auto* addresses = new QGroupBox(QStringLiteral("IP端口设置"), this);
    auto* addressGrid = new QGridLayout(addresses);
    m_myAddress = AddLabelled<CIpAddressCtrl>(addressGrid, addresses, 0, QStringLiteral("MyIP："), "myAddress");
    m_myAddress->SetReadOnly(true); // shown only: the link binds to every local address
    m_myPort = AddLabelled<QLineEdit>(addressGrid, addresses, 1, QStringLiteral("My Port："), "myPort");
    m_stationAddress =
        AddLabelled<CIpAddressCtrl>(addressGrid, addresses, 2, QStringLiteral("控制系统IP："), "stationAddress");
    m_stationPort = AddLabelled<QLineEdit>(addressGrid, addresses, 3, QStringLiteral("控制系统Port："), "stationPort");
    QPushButton* apply = AddButton(addresses, QStringLiteral("更改设置"), "applyButton");
    QPushButton* console = AddButton(addresses, QStringLiteral("udp程控"), "consoleButton");
    auto* addressButtons = new QHBoxLayout;
    addressButtons->addWidget(apply);
    addressButtons->addWidget(console);
    addressGrid->addLayout(addressButtons, 4, 0, 1, 2);

    auto* texts = new QGroupBox(QStringLiteral("测试发送接收"), this);
    auto* textGrid = new QGridLayout(texts);
    m_sendText = new QPlainTextEdit(texts);
    m_sendText->setObjectName(QStringLiteral("sendText"));
    m_receivedText = new QPlainTextEdit(texts);
    m_receivedText->setObjectName(QStringLiteral("receivedText"));
    m_receivedText->setReadOnly(true);
    QPushButton* send = AddButton(texts, QStringLiteral("测试发送"), "sendButton");
    textGrid->addWidget(new QLabel(QStringLiteral("发送窗口："), texts), 0, 0);
    textGrid->addWidget(m_sendText, 1, 0);
    textGrid->addWidget(new QLabel(QStringLiteral("接收窗口："), texts), 2, 0);
    textGrid->addWidget(m_receivedText, 3, 0);
    textGrid->addWidget(send, 4, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addresses);
    layout->addWidget(texts, 1);

    // ApplySettings checks for a running device operation itself, since it is public and can be
    // reached without the button that DisableWhileBusy greys out.
    connect(apply, &QPushButton::clicked, this, &AutoSetZorvUdpSetDlg::ApplySettings);
    DeviceOperation::DisableWhileBusy(apply);
    connect(console, &QPushButton::clicked, this, [this] { m_host.ShowUdpAssistant(); });
    connect(send, &QPushButton::clicked, this, &AutoSetZorvUdpSetDlg::SendTestText);
    // Each datagram received overwrites the receive window; the subscription lasts as long as this
    // pane.
    m_host.ConnectUdpReceived(this, [this] { ShowReceivedText(); });
}

void AutoSetZorvUdpSetDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show the program asks for refreshes the fields, so restoring a minimised window keeps
    // what the user has typed but not applied.
    if (!event->spontaneous())
        ShowLinkSettings();
}

void AutoSetZorvUdpSetDlg::ShowLinkSettings()
{
    const CUdpLink& link = m_host.UdpLink();
    m_myAddress->SetAddress(link.localAddressText);
    // Ports are shown as plain decimal numbers, which is the form CrtToLong reads back in
    // ApplySettings.
    m_myPort->setText(QString::asprintf("%d", link.localPort));
    m_stationAddress->SetAddress(link.remoteAddress);
    m_stationPort->setText(QString::asprintf("%d", link.remotePort));
}

void AutoSetZorvUdpSetDlg::ApplySettings()
{
    // A command of the station may still be running, its reply to go out over this socket.
    const DeviceOperation reopen("new remote-control addresses", DeviceOperation::Kind::Replacing);
    // Another operation holds the device lines: the fields and the link stay as they are.
    if (!reopen) {
        DeviceOperation::ShowBusy(this);
        return;
    }
    const QString failed = QStringLiteral("IP、端口设置失败！");
    const int localPort = CrtToLong(m_myPort->text());
    const int remotePort = CrtToLong(m_stationPort->text());
    // A port the socket cannot take would be cut to 16 bits (or 0: any port) and then
    // remembered; the link stays as it is instead.
    if (!IsPortNumber(localPort) || !IsPortNumber(remotePort)) {
        ShowMessage(this, failed, kCaption, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    // The station address is taken as typed; a blank field becomes 0 in that position
    // (CIpAddressCtrl::Address).
    CUdpLink& link = m_host.UdpLink();
    link.remoteAddress = m_stationAddress->Address();
    link.localPort = localPort;
    link.remotePort = remotePort;
    // When the open fails, the new values stay in the link but are not written to the local entry.
    if (!link.Open()) {
        ShowMessage(this, failed, kCaption, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    ShowMessage(this, QStringLiteral("IP、端口设置成功！"), kCaption, MsgButtons::Ok);
    // The link reports datagrams from its new socket by itself; nothing to register again.
    // Saved to the file start-up reads, so the station's addresses hold at the next start.
    LocalEntryRecord& entry = ConfigData().localEntry;
    entry.extendIP = link.remoteAddress;
    entry.extendPort = link.remotePort;
    entry.myPort = link.localPort;
    if (!SaveLocalEntry())
        qCWarning(lcAutoCal) << "the remote-control addresses could not be remembered in the local entry";
    qCInfo(lcAutoCal) << "remote control on port" << link.localPort << "station" << link.remoteAddress
                      << link.remotePort;
}

void AutoSetZorvUdpSetDlg::SendTestText()
{
    CUdpLink& link = m_host.UdpLink();
    // The text reaches the link through its sendText field, converted by ToAnsi, rather than as an
    // argument to Send.
    link.sendText = ToAnsi(m_sendText->toPlainText());
    link.Send();
}

void AutoSetZorvUdpSetDlg::ShowReceivedText()
{
    // Reads receivedText while the notice is being handled, which is when the host says it holds
    // this datagram.
    m_receivedText->setPlainText(m_host.UdpLink().receivedText);
}
