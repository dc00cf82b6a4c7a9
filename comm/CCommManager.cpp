#include "CCommManager.h"

#include "CConfigXmlData.h"
#include "CodePage.h"
#include "CommLog.h"
#include "Language.h"
#include "LineTrafficTap.h"
#include "MessageSeam.h"
#include "ProtocolTable.h"
#include "WriteJournal.h"

#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <bit>
#include <cmath>

// How a wrapper recovers between attempts and what it says when it gives up.
struct CommRetryPolicy {
    bool reopenPort;                // Regular, Cedar, multimeter: re-open; Modbus: pause only
    const char* initFailureEnglish; // when the re-open fails
    const char* failureEnglish;     // when all attempts failed
};

namespace {
constexpr int kAttempts = 3;
constexpr int kRecoveryPauseMs = 50;
constexpr int kHighestPortNumber = 32;
constexpr int kBitsPerByte = 10; // start, 8 data, stop
// A baud rate below any real line's (or none, from a broken frame file) counts as this one,
// so that the reply deadline stays finite.
constexpr int kSlowestBaud = 300;

constexpr CommRetryPolicy kReopening{true, "Serial initialization failure", "Communication failure"};
constexpr CommRetryPolicy kReopeningCedarByteWrite{true, "SerialPort Initialize failed", "Communication failure"};
constexpr CommRetryPolicy kReopeningCedarFloatRead{true, "Serial initialization failure", "Communication failure "};
constexpr CommRetryPolicy kPausing{false, "", "Communication failure"};

struct Bytes16 {
    uint8_t high;
    uint8_t low;
};

// High byte = value / 256, low byte = value remainder 256 (C truncation), each kept to
// its low 8 bits: for 0..65535 the two halves of the value.
Bytes16 Split16(int value)
{
    return {static_cast<uint8_t>(value / 256), static_cast<uint8_t>(value % 256)};
}

std::array<uint8_t, 4> BigEndian32(quint32 value)
{
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value)};
}

quint32 FromBigEndian32(const std::array<uint8_t, 4>& bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

// How the frame log names a direction.
const char* LogDirection(TrafficKind kind)
{
    switch (kind) {
    case TrafficKind::Sent:
        return "tx";
    case TrafficKind::Received:
        return "rx";
    default:
        return "stale";
    }
}
} // namespace

CCommManager::CCommManager(ReplyTiming timing, QObject* parent) : QObject(parent), m_timing(timing)
{
    for (QTimer* timer : {&m_replyTimer, &m_deadlineTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_replyTimer, &QTimer::timeout, this, &CCommManager::OnReplyTimer);
    connect(&m_deadlineTimer, &QTimer::timeout, this, &CCommManager::OnDeadline);
    connect(&m_port, &CSerialPort::portRxChar, this, &CCommManager::OnPortRxChar);
    connect(&m_port, &CSerialPort::portTxDone, this, &CCommManager::OnPortTxDone);
}

CCommManager::~CCommManager()
{
    // Before the members go: the port must not report anything to a half-destroyed manager.
    m_port.Close();
}

// ---- Port management ----

bool CCommManager::OpenPort(int portNumber, const QString& portName, int baudRate, const QString& parity,
                            int dataBits, int stopBits)
{
    const SerialSettings settings{baudRate, parity, dataBits, stopBits};
    if (!m_port.Open(static_cast<unsigned>(std::max(portNumber, 0)), settings))
        return false;
    m_portNumber = portNumber;
    m_portName = portName;
    m_settings = settings;
    return true;
}

bool CCommManager::ReopenPort()
{
    return m_port.Open(static_cast<unsigned>(std::max(m_portNumber, 0)), m_settings);
}

void CCommManager::ClosePort()
{
    m_port.Close();
}

bool CCommManager::EnumeratePorts(const QString& portName, int baudRate, const QString& parity, int dataBits,
                                  int stopBits)
{
    m_availablePorts.clear();
    if (!m_owner)
        return false;
    // A listing must not leave the manager on the last port it tried: a later re-open or
    // transaction would talk to whatever is there.
    const PortIdentity before = CurrentIdentity();
    for (int number = 1; number <= kHighestPortNumber; ++number) {
        if (OpenPort(number, portName, baudRate, parity, dataBits, stopBits)) {
            m_availablePorts.append(number);
            m_port.Close();
        }
    }
    Restore(before);
    return true;
}

CCommManager::PortIdentity CCommManager::CurrentIdentity() const
{
    return {m_portNumber, m_portName, m_settings, m_port.PortNumber(),
            m_port.CurrentState() != CSerialPort::State::Closed};
}

void CCommManager::Restore(const PortIdentity& identity)
{
    m_portNumber = identity.portNumber;
    m_portName = identity.portName;
    m_settings = identity.settings;
    if (!identity.open) {
        m_port.Close();
        m_port.SetClosedPortNumber(identity.linePortNumber);
        return;
    }
    // Gone meanwhile: the port stays closed and the next transaction's recovery says so.
    if (!m_port.Open(identity.linePortNumber, identity.settings))
        qCWarning(lcSerial) << "port" << identity.linePortNumber << "did not open again";
}

// ---- One transaction ----

bool CCommManager::Transact(const QString& protocol)
{
    if (m_port.PortNumber() == 0) {
        ShowMessage(m_owner, Tr("Serial unselected！", "串口未选定！"), QStringLiteral("error"));
        return false;
    }
    const ProtocolEntry* entry = FindProtocol(protocol);
    if (!entry || !entry->build) {
        // Nothing would be written, so no reply could ever end the wait.
        qCWarning(lcSerial).noquote() << LinkName() << "no frame for protocol" << protocol;
        return false;
    }
    QByteArray frame;
    if (!entry->build(*this, frame))
        return false;

    const int longestReply = LongestReply(*entry, *this);
    m_port.ResumeMonitor();
    m_rxBuffer.clear();
    m_replyByteLimit = longestReply + kReplyOverrunMargin;
    m_replyCut = false;
    m_protocol = entry;
    m_waiting = true;
    NoteFrame(TrafficKind::Sent, frame);
    m_port.QueueWrite(frame);
    // The port reports the written frame and the timer restarts then; starting it here
    // too makes sure the wait ends even if that report never came.
    m_replyTimer.start(m_timing.noReplyMs);
    m_deadlineTimer.start(ReplyDeadlineMs(static_cast<int>(frame.size()) + longestReply));
    WaitForReply();
    m_port.SuspendMonitor();
    // Silence after a command the device never answers is no missing reply.
    if (m_replyExpected || !m_rxBuffer.isEmpty())
        NoteFrame(TrafficKind::Received, m_rxBuffer);
    return !m_replyCut && entry->parse(*this, m_rxBuffer);
}

int CCommManager::ReplyDeadlineMs(int frameBytes) const
{
    const double wireMs = frameBytes * kBitsPerByte * 1000.0 / std::max(m_settings.baudRate, kSlowestBaud);
    return m_timing.noReplyMs + m_timing.silenceMs + static_cast<int>(std::ceil(kReplyDeadlineFrames * wireMs));
}

void CCommManager::WaitForReply()
{
    QEventLoop loop;
    m_waitLoop = &loop;
    loop.exec();
    m_waitLoop = nullptr;
    if (m_waiting) // the application is quitting: the loop ended without a reply
        EndWait();
}

void CCommManager::OnPortRxChar(quint8 byte, unsigned portNumber)
{
    if (portNumber != m_port.PortNumber() || !m_waiting)
        return;
    m_rxBuffer.append(static_cast<char>(byte));
    if (m_rxBuffer.size() > m_replyByteLimit)
        CutReply("more bytes than any reply has", "字节数超过任何应答");
    else if (m_fastReplies && TakeCompleteReply())
        EndWait();
    else
        m_replyTimer.start(m_timing.silenceMs);
}

bool CCommManager::TakeCompleteReply()
{
    if (!m_protocol->complete)
        return false;
    // The reply may follow bytes that belong to no reply of this request: the tail of the
    // previous reply, sent after that one was already accepted and only read once this
    // request was on its way. The parser would stumble on them, so they are dropped; the
    // shortest tail that completes is the reply itself.
    for (qsizetype start = m_rxBuffer.size() - 1; start >= 0; --start) {
        const QByteArray tail = QByteArray::fromRawData(m_rxBuffer.constData() + start, m_rxBuffer.size() - start);
        if (!m_protocol->complete(*this, tail))
            continue;
        if (start > 0) {
            NoteFrame(TrafficKind::Stale, m_rxBuffer.left(start));
            m_rxBuffer.remove(0, start);
        }
        return true;
    }
    return false;
}

void CCommManager::OnPortTxDone(unsigned portNumber)
{
    if (portNumber != m_port.PortNumber() || !m_waiting)
        return;
    // Whatever came before the request was on the line is not its reply.
    if (!m_rxBuffer.isEmpty())
        NoteFrame(TrafficKind::Stale, m_rxBuffer);
    m_rxBuffer.clear();
    m_replyTimer.start(m_timing.noReplyMs);
}

// The silence and the deadline that end a reply are the line's: bytes that reached the
// port but were not handed over yet (this thread or the port's monitor thread did not run
// in time, as on a loaded machine) belong to the reply, and the wait looks again a silence
// later. Each of those bytes counts against the byte limit once handed over, so a line
// that never stops still ends the wait.
void CCommManager::OnReplyTimer()
{
    if (m_port.HasUndeliveredInput())
        m_replyTimer.start(m_timing.silenceMs);
    else
        EndWait();
}

void CCommManager::OnDeadline()
{
    if (m_port.HasUndeliveredInput())
        m_deadlineTimer.start(m_timing.silenceMs);
    else
        CutReply("no end within the deadline", "超过时限仍未结束");
}

void CCommManager::EndWait()
{
    m_waiting = false;
    m_replyTimer.stop();
    m_deadlineTimer.stop();
    if (m_waitLoop)
        m_waitLoop->quit();
}

void CCommManager::CutReply(const char* why, const char* whyChinese)
{
    qCWarning(lcSerial).noquote() << LinkName() << "reply wait ended:" << why << "after" << m_rxBuffer.size() << "bytes";
    NoteEvent(Tr("Reply wait cut: ", "应答等待中止：") + Tr(why, whyChinese));
    m_replyCut = true;
    EndWait();
}

void CCommManager::NoteFrame(TrafficKind kind, const QByteArray& bytes) const
{
    if (!FramesWatched())
        return;
    LogFrame(LogDirection(kind), LinkName(), bytes);
    TapTraffic({kind, m_port.PortNumber(), m_protocol ? m_protocol->name : "", bytes, {}});
}

void CCommManager::NoteEvent(const QString& text) const
{
    TapTraffic({TrafficKind::Event, m_port.PortNumber(), m_protocol ? m_protocol->name : "", {}, text});
}

QString CCommManager::LinkName() const
{
    return QString::asprintf("COM%u", m_port.PortNumber());
}

QString CCommManager::CurrentModelProtocol()
{
    return ConfigData().currentModel.seiralPortType;
}

// ---- Wrappers ----

bool CCommManager::RunWrapper(const QString& protocol, const CommRetryPolicy& policy,
                              const std::function<void()>& fillRequest, const std::function<void()>& takeResult)
{
    if (m_busy)
        return false;
    m_busy = true;
    fillRequest();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            NoteEvent(Tr("Retry: attempt %1 of %2", "重试：第%1次（共%2次）").arg(attempt + 1).arg(kAttempts));
        if (Transact(protocol)) {
            takeResult();
            m_busy = false;
            return true;
        }
        if (!Recover(policy))
            break;
    }
    m_busy = false;
    NoteEvent(Tr("Given up: no valid reply", "放弃：无有效应答"));
    ShowMessage(m_owner, Tr(policy.failureEnglish, "通讯失败"), QStringLiteral("error"));
    return false;
}

bool CCommManager::Recover(const CommRetryPolicy& policy)
{
    if (policy.reopenPort && !ReopenPort()) {
        NoteEvent(Tr("The port did not open again", "串口未能重新打开"));
        ShowMessage(m_owner, Tr(policy.initFailureEnglish, "串口初始化失败"), QStringLiteral("ERROR"));
        return false;
    }
    QThread::msleep(kRecoveryPauseMs);
    return true;
}

namespace {
void FillCedar(CedarRequest& request, int address, int command, const std::array<uint8_t, 4>* data)
{
    const Bytes16 addr = Split16(address);
    request.command = static_cast<uint8_t>(command);
    request.addrHigh = addr.high;
    request.addrLow = addr.low;
    if (data) // reads carry the data bytes of the previous request
        request.data = *data;
}

void FillRegular(RegularRequest& request, int address, int command)
{
    const Bytes16 addr = Split16(address);
    request.command = static_cast<uint8_t>(command);
    request.addrHigh = addr.high;
    request.addrLow = addr.low;
}
} // namespace

bool CCommManager::WriteCedarByte(int address, int command, quint8 value)
{
    const std::array<uint8_t, 4> data = {value, 0, 0, 0};
    return RunWrapper(kCedarProtocol, kReopeningCedarByteWrite,
                      [&] { FillCedar(cedarRequest, address, command, &data); }, [] {})
           && Recorded({JournalWrite::Kind::CedarByte, command, address, 0, value});
}

bool CCommManager::WriteCedarWord(int address, int command, quint16 value)
{
    const std::array<uint8_t, 4> data = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 0, 0};
    return RunWrapper(kCedarProtocol, kReopening, [&] { FillCedar(cedarRequest, address, command, &data); }, [] {})
           && Recorded({JournalWrite::Kind::CedarWord, command, address, 0, value});
}

bool CCommManager::WriteCedarDword(int address, int command, quint32 value)
{
    const std::array<uint8_t, 4> data = BigEndian32(value);
    return RunWrapper(kCedarProtocol, kReopening, [&] { FillCedar(cedarRequest, address, command, &data); }, [] {})
           && Recorded({JournalWrite::Kind::CedarDword, command, address, 0, value});
}

bool CCommManager::WriteCedarFloat(int address, int command, float value)
{
    const std::array<uint8_t, 4> data = BigEndian32(std::bit_cast<quint32>(value));
    return RunWrapper(CurrentModelProtocol(), kReopening, [&] { FillCedar(cedarRequest, address, command, &data); },
                      [] {})
           && Recorded({JournalWrite::Kind::CedarFloat, command, address, 0, std::bit_cast<quint32>(value)});
}

bool CCommManager::ReadCedarByte(int address, int command, quint8& value)
{
    return RunWrapper(kCedarProtocol, kReopening, [&] { FillCedar(cedarRequest, address, command, nullptr); },
                      [&] { value = cedarReply.data[0]; });
}

bool CCommManager::ReadCedarWord(int address, int command, quint16& value)
{
    return RunWrapper(kCedarProtocol, kReopening, [&] { FillCedar(cedarRequest, address, command, nullptr); },
                      [&] { value = static_cast<quint16>(cedarReply.data[0] * 256 + cedarReply.data[1]); });
}

bool CCommManager::ReadCedarDword(int address, int command, quint32& value)
{
    return RunWrapper(kCedarProtocol, kReopening, [&] { FillCedar(cedarRequest, address, command, nullptr); },
                      [&] { value = FromBigEndian32(cedarReply.data); });
}

bool CCommManager::ReadCedarFloat(int address, int command, float& value)
{
    return RunWrapper(CurrentModelProtocol(), kReopeningCedarFloatRead,
                      [&] { FillCedar(cedarRequest, address, command, nullptr); },
                      [&] { value = std::bit_cast<float>(FromBigEndian32(cedarReply.data)); });
}

bool CCommManager::WriteRegularBytes(int address, int command, quint8 dataHigh, quint8 dataLow)
{
    return RunWrapper(kRegularProtocol, kReopening,
                      [&] {
                          FillRegular(regRequest, address, command);
                          regRequest.dataHigh = dataHigh;
                          regRequest.dataLow = dataLow;
                      },
                      [] {})
           && Recorded({JournalWrite::Kind::RegularWord, command, address, 0, quint32(dataHigh) << 8 | dataLow});
}

bool CCommManager::WriteRegularParam(int address, int command, int value)
{
    const Bytes16 data = Split16(value);
    return WriteRegularBytes(address, command, data.high, data.low);
}

bool CCommManager::ReadRegularBytes(int address, int command, quint8* dataHigh, quint8* dataLow)
{
    return RunWrapper(kRegularProtocol, kReopening, [&] { FillRegular(regRequest, address, command); },
                      [&] {
                          if (dataHigh)
                              *dataHigh = regReply.dataHigh;
                          if (dataLow)
                              *dataLow = regReply.dataLow;
                      });
}

bool CCommManager::ReadRegularParam(int address, int command, int& value)
{
    return RunWrapper(kRegularProtocol, kReopening, [&] { FillRegular(regRequest, address, command); },
                      [&] { value = regReply.dataHigh * 256 + regReply.dataLow; });
}

bool CCommManager::SendRegularRequest()
{
    return RunWrapper(kRegularProtocol, kReopening, [] {}, [] {});
}

namespace {
void FillModbusWrite(ModbusRequest& request, int slave, int function, int reg, quint16 value)
{
    const Bytes16 regBytes = Split16(reg);
    request.slave = static_cast<uint8_t>(slave);
    request.function = static_cast<uint8_t>(function);
    request.regHigh = regBytes.high;
    request.regLow = regBytes.low;
    request.valueHigh = static_cast<uint8_t>(value >> 8);
    request.valueLow = static_cast<uint8_t>(value);
}

void FillModbusRead(ModbusRequest& request, int slave, int function, int start, int count)
{
    const Bytes16 startBytes = Split16(start);
    const Bytes16 countBytes = Split16(count);
    request.slave = static_cast<uint8_t>(slave);
    request.function = static_cast<uint8_t>(function);
    request.startHigh = startBytes.high;
    request.startLow = startBytes.low;
    request.countHigh = countBytes.high;
    request.countLow = countBytes.low;
}

quint16 ReplyWord(const QByteArray& data, int index)
{
    return static_cast<quint16>(static_cast<uint8_t>(data[2 * index]) * 256 + static_cast<uint8_t>(data[2 * index + 1]));
}
} // namespace

bool CCommManager::WriteModbusRegister(int slave, int function, int reg, quint16 value)
{
    return RunWrapper(CurrentModelProtocol(), kPausing,
                      [&] { FillModbusWrite(modbusRequest, slave, function, reg, value); }, [] {})
           && Recorded({JournalWrite::Kind::ModbusRegister, function, reg, slave, value});
}

bool CCommManager::ReadModbusRegisters(int slave, int count, int function, int start, QList<quint16>& words)
{
    words.resize(std::max(count, 0));
    return RunWrapper(CurrentModelProtocol(), kPausing,
                      [&] { FillModbusRead(modbusRequest, slave, function, start, count); },
                      [&] {
                          // The reply's count byte only matches the low byte of the count
                          // asked for: never read past the registers it holds.
                          const int held = static_cast<int>(std::min<qsizetype>(words.size(), modbusReply.data.size() / 2));
                          for (int i = 0; i < held; ++i)
                              words[i] = ReplyWord(modbusReply.data, i);
                      });
}

bool CCommManager::ReadModbusRegister(int slave, int function, int reg, quint16& value)
{
    QList<quint16> words;
    if (!ReadModbusRegisters(slave, 1, function, reg, words))
        return false;
    value = words.value(0);
    return true;
}

bool CCommManager::SendModbusNoReply(int slave, int function, int reg, quint16 value)
{
    if (m_busy)
        return false;
    m_busy = true;
    FillModbusWrite(modbusRequest, slave, function, reg, value);
    m_replyExpected = false;
    Transact(CurrentModelProtocol()); // the device does not answer this one
    m_replyExpected = true;
    m_busy = false;
    return Recorded({JournalWrite::Kind::Unanswered, function, reg, slave, value});
}

bool CCommManager::Recorded(const JournalWrite& write)
{
    if (m_journal)
        m_journal->Record(write);
    return true;
}

bool CCommManager::QueryMeter(const QString& command, QString& reply)
{
    return RunWrapper(kMeterProtocol, kReopening, [&] { meterCommand = ToAnsi(command); },
                      [&] { reply = meterReply; });
}
