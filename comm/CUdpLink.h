#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QUdpSocket;
class QWidget;

// The program's only network endpoint: one IPv4 datagram socket over which the factory's
// test station drives the program and receives short texts back, one text per datagram.
// Replies always go to the configured station (remoteAddress:remotePort), and only
// datagrams coming from the station's address are taken in.
class CUdpLink : public QObject {
    Q_OBJECT
public:
    explicit CUdpLink(QObject* parent = nullptr);
    ~CUdpLink() override;

    // (Re)creates the socket and binds it to localPort on every local address. Refused
    // (false) while a device operation runs, as its reply is still to go out.
    bool Open();
    // Sends sendText to the station; a failure is only logged.
    void Send();

    // The window that owns the receive-failure message (may be null).
    void SetOwner(QWidget* owner) { m_owner = owner; }

    QString localAddressText;
    int localPort = 4915;
    QString remoteAddress;
    int remotePort = 53453;
    QByteArray sendText;
    QString receivedText;

signals:
    // receivedText holds a datagram of the station (at most 1000 bytes, up to a zero byte,
    // code page 936). Every datagram waiting is read at once and passed on afterwards from
    // the event loop, one at a time in the order they came, never inside the socket's
    // notification. Datagrams from other addresses are dropped and logged.
    void received();

private:
    void TakePendingDatagrams();
    void PassOn(const QByteArray& datagram);
    QString FirstLocalAddress() const;

    QWidget* m_owner = nullptr;
    std::unique_ptr<QUdpSocket> m_socket;
};
