#pragma once

#include "SerialSettings.h"

#include <QByteArray>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

class CSerialPort;
class QSerialPort;

// The monitor thread of one open serial port. The QSerialPort lives in this thread: it is
// opened here, written here, and every byte read from it is handed to the owning
// CSerialPort on the owner's thread, one at a time, waiting until the owner has handled
// it. Bytes that arrive while delivery is off are discarded.
class CPortMonitor : public QThread {
    Q_OBJECT
public:
    CPortMonitor(const QString& deviceName, const SerialSettings& settings, CSerialPort* receiver);
    ~CPortMonitor() override;

    // Blocks until the thread has tried to open the port; false when it could not.
    bool WaitUntilOpened();
    void SetDelivering(bool delivering) { m_delivering = delivering; }
    void QueueWrite(const QByteArray& bytes);
    // Asks the thread to end; it does so once the delivery in progress (if any) returns.
    void RequestShutdown();
    // Bytes have reached the port (or this thread) that the owner has not been handed yet.
    // Any thread may ask.
    bool HasUndeliveredInput() const;

    // Whether the device (or the link to it) is the end of a pseudo-terminal.
    static bool IsPseudoTerminal(const QString& deviceName);

protected:
    void run() override;

private:
    bool OpenPort(QSerialPort& port);
    // False when the port refused a setting the device needs (see CheckFraming).
    bool ApplySettings(QSerialPort& port);
    void OnReadyRead();
    void OnError(int error);
    void FlushWrite(const QByteArray& bytes);

    const QString m_deviceName;
    const SerialSettings m_settings;
    CSerialPort* const m_receiver;
    QSerialPort* m_port = nullptr; // owned by run(), valid while the thread's loop runs
    QSemaphore m_openAttempted;
    bool m_opened = false;
    bool m_writing = false;
    int m_readErrorsInARow = 0;
    std::atomic<bool> m_delivering{false};
    std::atomic<bool> m_holdingInput{false}; // read from the port, not yet handed over
    std::atomic<qintptr> m_handle{-1};       // the open port's handle, for HasUndeliveredInput
    std::atomic<bool> m_shutdown{false};
};
