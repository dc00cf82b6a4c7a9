#pragma once

#include <QByteArray>
#include <QString>
#include <QUdpSocket>

// A free UDP port on the loopback address, for the program's end of the remote control.
quint16 FreeUdpPort();

// The factory's test station on 127.0.0.1: sends one step as a command datagram and
// waits for the program's reply.
class TestStation {
public:
    TestStation();
    quint16 Port() const { return m_socket.localPort(); }

    // Sends the command and waits at most timeoutMs for the reply; the reply's text, or
    // empty. Until the program has answered once it may still be starting, so the command
    // goes again every two seconds; after that never, as a listening program would run a
    // repeated step twice.
    QString Ask(const QByteArray& command, quint16 programPort, int timeoutMs);

private:
    QUdpSocket m_socket;
    bool m_programListening = false;
};

// The text of the reply's element of this name, or "<missing>".
QString ReplyElement(const QString& reply, const QString& name);
