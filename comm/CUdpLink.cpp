#include "CUdpLink.h"

#include "CodePage.h"
#include "CommLog.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "MessageSeam.h"

#include <QNetworkInterface>
#include <QUdpSocket>

namespace {
constexpr qint64 kReceiveBufferSize = 1000;
// Shown until the local entry gives the real addresses.
const char* const kDefaultLanAddress = "192.168.1.10";
} // namespace

CUdpLink::CUdpLink(QObject* parent)
    : QObject(parent), localAddressText(QString::fromLatin1(kDefaultLanAddress)),
      remoteAddress(QString::fromLatin1(kDefaultLanAddress))
{
}

CUdpLink::~CUdpLink() = default;

bool CUdpLink::Open()
{
    if (!DeviceOperation::MayReplace("the remote-control socket"))
        return false;
    m_socket.reset(); // releases the port before it is bound again
    m_socket = std::make_unique<QUdpSocket>();
    connect(m_socket.get(), &QUdpSocket::readyRead, this, &CUdpLink::TakePendingDatagrams);
    // Exclusive, as a second program on the same port would steal the station's commands.
    if (!m_socket->bind(QHostAddress::AnyIPv4, static_cast<quint16>(localPort), QAbstractSocket::DontShareAddress)) {
        qCWarning(lcUdp) << "cannot bind port" << localPort << ":" << m_socket->errorString();
        ShowMessage(nullptr, Tr("Fail to bind！", "绑定失败！"), QStringLiteral("MyUdp"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    localAddressText = FirstLocalAddress();
    qCDebug(lcUdp) << "bound port" << localPort << "station" << remoteAddress << remotePort;
    return true;
}

// Reads everything that waits, so that no datagram is left behind for a notification that
// would not come; what the station sent is passed on afterwards.
void CUdpLink::TakePendingDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        QByteArray datagram(kReceiveBufferSize, '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 size = m_socket->readDatagram(datagram.data(), kReceiveBufferSize, &sender, &senderPort);
        if (size < 0) {
            qCWarning(lcUdp) << "cannot receive:" << m_socket->errorString();
            // Told outside the notification: a message box waits in an event loop of its own.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    ShowMessage(m_owner, Tr("Fail to receive data！", "接受数据失败！"), QStringLiteral("udpComm"),
                                MsgButtons::Ok, MsgIcon::Error);
                },
                Qt::QueuedConnection);
            return;
        }
        datagram.truncate(size);
        if (!sender.isEqual(QHostAddress(remoteAddress), QHostAddress::ConvertV4MappedToIPv4)) {
            // Anyone on the network could otherwise drive the calibration of a device.
            qCWarning(lcUdp).noquote() << "dropped datagram from" << sender.toString() << senderPort
                                       << "(not the station" << remoteAddress << ")";
            continue;
        }
        PassOn(datagram);
    }
}

void CUdpLink::PassOn(const QByteArray& datagram)
{
    const qsizetype zero = datagram.indexOf('\0');
    const QString text = FromAnsi(zero >= 0 ? datagram.left(zero) : datagram);
    qCDebug(lcUdp).noquote() << "received" << text;
    // From the event loop, in the order they came (posted calls keep their order): a
    // receiver may take its time, never inside the socket's notification.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            receivedText = text;
            emit received();
        },
        Qt::QueuedConnection);
}

void CUdpLink::Send()
{
    const qint64 sent = m_socket ? m_socket->writeDatagram(sendText, QHostAddress(remoteAddress),
                                                           static_cast<quint16>(remotePort))
                                 : -1;
    if (sent < 0)
        qCWarning(lcUdp) << "cannot send to" << remoteAddress << remotePort;
    else
        qCDebug(lcUdp).noquote() << "sent" << FromAnsi(sendText);
}

QString CUdpLink::FirstLocalAddress() const
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}
