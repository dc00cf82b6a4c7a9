#include "TestStation.h"

#include <QDeadlineTimer>
#include <QHostAddress>

quint16 FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

TestStation::TestStation()
{
    m_socket.bind(QHostAddress::LocalHost, 0);
}

QString TestStation::Ask(const QByteArray& command, quint16 programPort, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        m_socket.writeDatagram(command, QHostAddress::LocalHost, programPort);
        if (m_socket.waitForReadyRead(2000)) {
            QByteArray reply(4096, '\0');
            reply.truncate(m_socket.readDatagram(reply.data(), reply.size()));
            return QString::fromUtf8(reply);
        }
    }
    return {};
}

QString ReplyElement(const QString& reply, const QString& name)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype start = reply.indexOf(open);
    const qsizetype end = reply.indexOf(QStringLiteral("</") + name + QLatin1Char('>'));
    return start < 0 || end < 0 ? QStringLiteral("<missing>") : reply.mid(start + open.size(), end - start - open.size());
}
