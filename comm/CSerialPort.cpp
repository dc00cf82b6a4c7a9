#include "CSerialPort.h"

#include "CPortMonitor.h"
#include "CommLog.h"
#include "PortNames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
// How often Close looks for a delivery to handle while it waits for the monitor thread.
constexpr int kCloseSliceMs = 5;
} // namespace

CSerialPort::CSerialPort(QObject* parent) : QObject(parent) {}

CSerialPort::~CSerialPort()
{
    Close();
}

bool CSerialPort::Open(unsigned portNumber, const SerialSettings& settings)
{
    Close();
    m_portNumber = portNumber;
    if (portNumber == 0 || !PortExists(static_cast<int>(portNumber))) {
        qCDebug(lcSerial) << "no port" << portNumber;
        return false;
    }
    auto monitor = std::make_unique<CPortMonitor>(PortDeviceName(static_cast<int>(portNumber)), settings, this);
    monitor->start();
    if (!monitor->WaitUntilOpened())
        return false; // the thread has nothing more to do and ends by itself
    m_monitor = std::move(monitor);
    m_state = State::Opened;
    return true;
}

void CSerialPort::Close()
{
    m_state = State::Closed;
    if (!m_monitor)
        return;
    m_monitor->RequestShutdown();
    // The thread may be blocked handing a byte to this object, on this thread: handle it
    // (it is dropped, the port being closed) so that the thread can see the shutdown.
    m_closing = true;
    while (!m_monitor->wait(QDeadlineTimer(kCloseSliceMs)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_closing = false;
    m_monitor.reset();
    qCDebug(lcSerial) << "closed port" << m_portNumber;
}

void CSerialPort::SetClosedPortNumber(unsigned portNumber)
{
    if (m_state == State::Closed)
        m_portNumber = portNumber;
}

bool CSerialPort::ResumeMonitor()
{
    if (m_state == State::Opened || m_state == State::Paused) {
        m_state = State::Monitoring;
        m_monitor->SetDelivering(true);
    }
    return true;
}

bool CSerialPort::SuspendMonitor()
{
    if (m_state == State::Monitoring) {
        m_state = State::Paused;
        m_monitor->SetDelivering(false);
    }
    return true;
}

void CSerialPort::QueueWrite(const QByteArray& bytes)
{
    if (m_monitor) {
        m_monitor->QueueWrite(bytes);
        return;
    }
    qCWarning(lcSerial) << "write on closed port" << m_portNumber;
    QMetaObject::invokeMethod(this, &CSerialPort::DeliverTxDone, Qt::QueuedConnection);
}

bool CSerialPort::HasUndeliveredInput() const
{
    return m_state == State::Monitoring && m_monitor && m_monitor->HasUndeliveredInput();
}

void CSerialPort::DeliverByte(quint8 byte)
{
    if (m_state == State::Monitoring)
        emit portRxChar(byte, m_portNumber);
}

void CSerialPort::DeliverTxDone()
{
    if (!m_closing)
        emit portTxDone(m_portNumber);
}
