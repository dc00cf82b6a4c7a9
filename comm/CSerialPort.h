#pragma once

#include "SerialSettings.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class CPortMonitor;

// One serial port with its monitor thread. It writes whole frames when asked to and hands
// every received byte, one at a time, to its owner on the owner's thread (portRxChar);
// the monitor thread waits until the owner has handled a byte before it reads the next.
// It knows nothing about frames or replies.
//
// Lifecycle: Closed -> Open -> Opened -> ResumeMonitor -> Monitoring <-> Paused -> Close.
// Bytes are delivered only while Monitoring; whatever arrives otherwise is discarded, and
// each write first purges the line, so nothing stale reaches a transaction.
class CSerialPort : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Opened, Monitoring, Paused };

    explicit CSerialPort(QObject* parent = nullptr);
    ~CSerialPort() override;

    // Opens port portNumber (PortDeviceName) with the given settings, closing it first if it
    // is open. False only when the port cannot be opened; a setting the port refuses is
    // logged and does not fail the open. The number is remembered even then.
    bool Open(unsigned portNumber, const SerialSettings& settings);
    // Ends the monitor thread and closes the port; completes even while the thread is
    // delivering a byte, because it handles that delivery while it waits.
    void Close();
    // Gives a closed port the number it goes by (PortNumber, the number its reports carry)
    // without opening anything, as after a Close of that port; ignored while the port is
    // open. Puts a port back as it was after trial opens of others.
    void SetClosedPortNumber(unsigned portNumber);
    bool ResumeMonitor();
    bool SuspendMonitor();
    // Writes exactly these bytes (after purging the line); portTxDone follows, whether or
    // not the write succeeded.
    void QueueWrite(const QByteArray& bytes);

    // Received bytes are on their way to the owner: read from the line, or waiting to be.
    bool HasUndeliveredInput() const;

    unsigned PortNumber() const { return m_portNumber; }
    State CurrentState() const { return m_state; }

signals:
    void portRxChar(quint8 byte, unsigned portNumber);
    void portTxDone(unsigned portNumber);

private:
    friend class CPortMonitor;
    void DeliverByte(quint8 byte);
    void DeliverTxDone();

    unsigned m_portNumber = 0;
    State m_state = State::Closed;
    bool m_closing = false; // nothing is reported while Close waits for the thread
    std::unique_ptr<CPortMonitor> m_monitor;
};
