#include "CPortMonitor.h"

#include "CSerialPort.h"
#include "CommLog.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QVariant>

#include <map>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#endif

namespace {
// A frame is a few dozen bytes; a line that cannot take them within this time is broken.
constexpr int kWriteTimeoutMs = 1000;
// A read that finds nothing also reports a read error. That happens once when the purge
// before a write empties the line between the system saying "readable" and the read (a
// line with noise on it, or one that chatters); a line that is gone says so at every turn
// of the loop, without a byte read in between.
constexpr int kReadErrorsOfALostLine = 3;

const std::map<QChar, QSerialPort::Parity> kParities = {
    {QLatin1Char('N'), QSerialPort::NoParity},   {QLatin1Char('E'), QSerialPort::EvenParity},
    {QLatin1Char('O'), QSerialPort::OddParity},  {QLatin1Char('M'), QSerialPort::MarkParity},
    {QLatin1Char('S'), QSerialPort::SpaceParity},
};

const std::map<int, QSerialPort::StopBits> kStopBits = {
    {0, QSerialPort::OneStop}, {1, QSerialPort::OneStop}, {2, QSerialPort::TwoStop}};

const std::map<int, QSerialPort::DataBits> kDataBits = {
    {5, QSerialPort::Data5}, {6, QSerialPort::Data6}, {7, QSerialPort::Data7}, {8, QSerialPort::Data8}};

// A setting the port refuses: a port that speaks other settings than the device cannot
// reach it, so the open fails and the caller reports that the port could not be set up.
bool Check(bool applied, const QSerialPort& port, const char* what, const QVariant& value)
{
    if (!applied)
        qCWarning(lcSerial).noquote() << port.portName() << "refused" << what << value.toString() << ":"
                                      << port.errorString();
    return applied;
}

// A pseudo-terminal has no line to put a parity bit or a short character on, so it may
// refuse those settings; a simulated device on one speaks whatever framing the port type
// asks for. Such a refusal is logged and the port opens anyway.
bool CheckFraming(bool applied, const QSerialPort& port, bool pseudoTerminal, const char* what, const QVariant& value)
{
    if (applied || !pseudoTerminal)
        return Check(applied, port, what, value);
    qCInfo(lcSerial).noquote() << port.portName() << "is a pseudo-terminal and does not take" << what
                               << value.toString() << "; opened without it";
    return true;
}

// Many lines have no modem controls (USB adapters without them, pseudo-terminals): not worth a warning.
void CheckModemLine(bool applied, const QSerialPort& port, const char* what)
{
    if (!applied)
        qCDebug(lcSerial).noquote() << port.portName() << "has no" << what << "line";
}

// Bytes the system holds for the port that nobody has read yet. Elsewhere than on Unix only
// the monitor thread's own view counts.
bool SystemHoldsInput(qintptr handle)
{
#ifdef Q_OS_UNIX
    int waiting = 0;
    return handle >= 0 && ::ioctl(static_cast<int>(handle), FIONREAD, &waiting) == 0 && waiting > 0;
#else
    Q_UNUSED(handle);
    return false;
#endif
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

CPortMonitor::CPortMonitor(const QString& deviceName, const SerialSettings& settings, CSerialPort* receiver)
    : m_deviceName(deviceName), m_settings(settings), m_receiver(receiver)
{
}

CPortMonitor::~CPortMonitor()
{
    RequestShutdown();
    wait();
}

bool CPortMonitor::WaitUntilOpened()
{
    m_openAttempted.acquire();
    return m_opened;
}

void CPortMonitor::QueueWrite(const QByteArray& bytes)
{
    QMetaObject::invokeMethod(m_port, [this, bytes] { FlushWrite(bytes); }, Qt::QueuedConnection);
}

void CPortMonitor::RequestShutdown()
{
    m_shutdown = true;
    m_delivering = false;
    quit();
}

bool CPortMonitor::HasUndeliveredInput() const
{
    return m_delivering && (m_holdingInput || SystemHoldsInput(m_handle));
}

void CPortMonitor::run()
{
    QSerialPort port;
    m_opened = OpenPort(port);
    if (m_opened) {
        m_port = &port;
        m_handle = port.handle();
        connect(&port, &QSerialPort::readyRead, &port, [this] { OnReadyRead(); });
        connect(&port, &QSerialPort::errorOccurred, &port, [this](QSerialPort::SerialPortError error) { OnError(error); });
    }
    m_openAttempted.release();
    if (m_opened && !m_shutdown)
        exec();
    m_handle = -1;
    m_port = nullptr;
}

bool CPortMonitor::OpenPort(QSerialPort& port)
{
    port.setPortName(m_deviceName);
    // Open with the defaults first and apply the settings afterwards, one by one, so that a
    // refused setting cannot make the open itself fail.
    if (!port.open(QIODevice::ReadWrite)) {
        qCWarning(lcSerial).noquote() << "cannot open" << m_deviceName << ":" << port.errorString();
        return false;
    }
    if (!ApplySettings(port)) {
        port.close();
        return false;
    }
    port.clear(QSerialPort::AllDirections);
    port.clearError();
    qCDebug(lcSerial).noquote() << "opened" << m_deviceName << m_settings.baudRate << m_settings.parity
                                << m_settings.dataBits << m_settings.stopBits;
    return true;
}

bool CPortMonitor::ApplySettings(QSerialPort& port)
{
    const bool pseudoTerminal = IsPseudoTerminal(m_deviceName);
    const QChar parityLetter = m_settings.parity.isEmpty() ? QChar() : m_settings.parity.front().toUpper();
    const auto* parity = Find(kParities, parityLetter);
    const auto* dataBits = Find(kDataBits, m_settings.dataBits);
    const auto* stopBits = Find(kStopBits, m_settings.stopBits);
    // Every setting is tried, so that the log names each one the port refuses.
    bool applied = Check(port.setBaudRate(m_settings.baudRate), port, "baud rate", m_settings.baudRate);
    applied &= CheckFraming(parity && port.setParity(*parity), port, pseudoTerminal, "parity", m_settings.parity);
    applied &= CheckFraming(dataBits && port.setDataBits(*dataBits), port, pseudoTerminal, "data bits",
                            m_settings.dataBits);
    applied &= Check(stopBits && port.setStopBits(*stopBits), port, "stop bits", m_settings.stopBits);
    applied &= Check(port.setFlowControl(QSerialPort::NoFlowControl), port, "flow control", QStringLiteral("none"));
    // DTR off and RTS on, as the devices' interface converters expect; a line without
    // modem controls (a pseudo-terminal) does not have them.
    CheckModemLine(port.setDataTerminalReady(false), port, "DTR");
    CheckModemLine(port.setRequestToSend(true), port, "RTS");
    return applied;
}

bool CPortMonitor::IsPseudoTerminal(const QString& deviceName)
{
    // The port folder links to the device; Linux keeps the pseudo-terminals' ends there.
    return QFileInfo(deviceName).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
}

void CPortMonitor::OnReadyRead()
{
    m_readErrorsInARow = 0;
    // Bytes read during a write are delivered after its completion has been reported.
    if (m_writing || !m_port)
        return;
    // Set before the first byte is taken and cleared once none is left, so that the owner
    // never takes the time this thread needs for the next byte for silence on the line.
    struct Holding {
        std::atomic<bool>& flag;
        ~Holding() { flag = false; }
    } holding{m_holdingInput};
    m_holdingInput = m_delivering && m_port->bytesAvailable() > 0;
    while (!m_shutdown && m_port->bytesAvailable() > 0) {
        if (!m_delivering) {
            qCDebug(lcSerial).noquote() << m_deviceName << "dropped outside a transaction:" << m_port->readAll().toHex(' ');
            return;
        }
        char byte = 0;
        if (!m_port->getChar(&byte))
            return;
        // Synchronous: the owner has handled this byte before the next one is read.
        QMetaObject::invokeMethod(
            m_receiver, [receiver = m_receiver, byte] { receiver->DeliverByte(static_cast<quint8>(byte)); },
            Qt::BlockingQueuedConnection);
    }
}

void CPortMonitor::OnError(int error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (error == QSerialPort::ReadError && ++m_readErrorsInARow < kReadErrorsOfALostLine) {
        qCDebug(lcSerial).noquote() << m_deviceName << "read found nothing:" << m_port->errorString();
        m_port->clearError();
        return;
    }
    // The device is gone (unplugged, line hung up). Reading on would spin on the same error;
    // close instead: later writes fail, their transactions time out and the manager's
    // re-open reports the missing port.
    // The close is queued because the error may be raised from inside the port's own code.
    if (m_port->isOpen())
        qCWarning(lcSerial).noquote() << m_deviceName << "lost, error" << error;
    QMetaObject::invokeMethod(
        m_port,
        [this] {
            m_handle = -1;
            if (m_port->isOpen())
                m_port->close();
        },
        Qt::QueuedConnection);
}

void CPortMonitor::FlushWrite(const QByteArray& bytes)
{
    m_writing = true;
    bool written = false;
    if (m_port->isOpen()) {
        // Whatever came in since the last transaction is stale: it must not be taken for
        // the reply to this request.
        m_port->clear(QSerialPort::AllDirections);
        written = m_port->write(bytes) == bytes.size();
        m_port->flush();
        while (written && m_port->bytesToWrite() > 0)
            written = m_port->waitForBytesWritten(kWriteTimeoutMs);
    }
    if (!written)
        qCWarning(lcSerial).noquote() << m_deviceName << "write failed:" << m_port->errorString();
    m_writing = false;
    if (m_shutdown)
        return;
    // Reported whether or not the write succeeded, so that the reply wait always ends.
    QMetaObject::invokeMethod(m_receiver, [receiver = m_receiver] { receiver->DeliverTxDone(); },
                              Qt::BlockingQueuedConnection);
    OnReadyRead();
}
