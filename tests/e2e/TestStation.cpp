/*
 * TestStation plays the factory's test station: it binds to a loopback port the system chooses and
 * sends step datagrams to the program. FreeUdpPort picks a port for the program's side in the same
 * way. Ask waits for one reply and resends only while the program has never answered. ReplyElement
 * then pulls single elements out of the reply text.
 */
#include "TestStation.h"

#include <QDeadlineTimer>
#include <QHostAddress>

#include <algorithm>

quint16 FreeUdpPort()
{
    QUdpSocket probe;
    // The probe socket closes on return, which leaves the chosen port unbound for the program.
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

TestStation::TestStation()
{
    m_socket.bind(QHostAddress::LocalHost, 0);
}

QString TestStation::Ask(const QByteArray& command, quint16 programPort, int timeoutMs)
{
    constexpr int kResendMs = 2000;
    // A reply that came after an earlier Ask gave up belongs to that command, not this one.
    while (m_socket.hasPendingDatagrams())
        m_socket.readDatagram(nullptr, 0);
    QDeadlineTimer deadline(timeoutMs);
    m_socket.writeDatagram(command, QHostAddress::LocalHost, programPort);
    while (!deadline.hasExpired()) {
        // With a 60000 ms limit and a silent program, each wait is at most 2000 ms, so the command
        // goes out about 30 times.
        const int wait = m_programListening ? int(deadline.remainingTime()) : std::min(kResendMs, int(deadline.remainingTime()));
        if (m_socket.waitForReadyRead(wait)) {
            QByteArray reply(4096, '\0');
            // Datagrams longer than 4096 bytes are cut at that size.
            reply.truncate(m_socket.readDatagram(reply.data(), reply.size()));
            m_programListening = true;
            return QString::fromUtf8(reply);
        }
        if (!m_programListening && !deadline.hasExpired())
            m_socket.writeDatagram(command, QHostAddress::LocalHost, programPort);
    }
    return {};
}

QString ReplyElement(const QString& reply, const QString& name)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype start = reply.indexOf(open);
    const qsizetype end = reply.indexOf(QStringLiteral("</") + name + QLatin1Char('>'));
    // For "<statusCode>2</statusCode>" and statusCode: start 0, open size 12, end 13, so mid(12,
    // 1) gives "2".
    return start < 0 || end < 0 ? QStringLiteral("<missing>") : reply.mid(start + open.size(), end - start - open.size());
}
