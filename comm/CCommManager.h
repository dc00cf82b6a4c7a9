#pragma once

#include "CSerialPort.h"
#include "LineTrafficTap.h"
#include "CedarFrame.h"
#include "ModbusFrame.h"
#include "RegularFrame.h"
#include "MeterFrame.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QEventLoop;
class QWidget;
class WriteJournal;
struct CommRetryPolicy;
struct JournalWrite;
struct ProtocolEntry;

// When a reply is complete: silenceMs after its last byte, or noReplyMs after the request
// was written when nothing comes at all.
struct ReplyTiming {
    int silenceMs;
    int noReplyMs;
};
inline constexpr ReplyTiming kDeviceReplyTiming{30, 300};
inline constexpr ReplyTiming kMeterReplyTiming{30, 100};

// Runs request/response transactions over one serial port. A transaction is named by its
// protocol (see ProtocolTable): the protocol's builder makes the frame from the request
// fields, the port writes it, a nested event loop waits until the reply is complete, and
// the protocol's parser fills the reply fields. The wrappers on top make up to three
// attempts, recover the port between them and tell the user when all failed.
//
// Every wait ends: at the silence after the reply, at the no-reply time, and, for a line
// that never falls silent, at a deadline or when more bytes came than any reply of the
// protocol has; those last two make the attempt fail like a missing reply.
//
// The receive side (OnPortRxChar, OnPortTxDone and the reply timer) belongs to the manager
// itself; the port's notifications are connected to it.
class CCommManager : public QObject {
    Q_OBJECT
public:
    explicit CCommManager(ReplyTiming timing = kDeviceReplyTiming, QObject* parent = nullptr);
    ~CCommManager() override;

    // The window that owns this manager's messages (may be null).
    void SetOwner(QWidget* owner) { m_owner = owner; }
    QWidget* Owner() const { return m_owner; }

    // Port management.
    bool OpenPort(int portNumber, const QString& portName, int baudRate, const QString& parity, int dataBits,
                  int stopBits);
    bool ReopenPort();
    void ClosePort();
    // Lists the ports that open with these settings (AvailablePorts) by trying each through
    // this manager's own port, then puts the manager back as it was: its port number, name
    // and settings, and its port open again if it was open, closed if it was not.
    bool EnumeratePorts(const QString& portName, int baudRate, const QString& parity, int dataBits, int stopBits);
    const QList<int>& AvailablePorts() const { return m_availablePorts; }
    // The port the manager is on, its settings and whether it is open: what a port listing
    // puts back, and a start of communication that failed.
    struct PortIdentity {
        int portNumber;
        QString portName;
        SerialSettings settings;
        unsigned linePortNumber; // the serial port's own, which a failed open also sets
        bool open;
    };
    PortIdentity CurrentIdentity() const;
    // Opens the port again if it was open (one gone meanwhile stays closed, and the next
    // transaction's recovery says so), or leaves it closed.
    void Restore(const PortIdentity& identity);
    int PortNumber() const { return m_portNumber; }
    const QString& PortName() const { return m_portName; }
    CSerialPort& Port() { return m_port; }

    // One transaction, one attempt, no message except "Serial unselected！". False also when
    // the reply wait was cut (deadline, too many bytes).
    bool Transact(const QString& protocol);

    // Wrappers. All return false at once, sending nothing, while another wrapper of this
    // manager runs (e.g. one started from a timer inside a transaction's wait).
    bool WriteCedarByte(int address, int command, quint8 value);
    bool WriteCedarWord(int address, int command, quint16 value);
    bool WriteCedarDword(int address, int command, quint32 value);
    bool WriteCedarFloat(int address, int command, float value);
    bool ReadCedarByte(int address, int command, quint8& value);
    bool ReadCedarWord(int address, int command, quint16& value);
    bool ReadCedarDword(int address, int command, quint32& value);
    bool ReadCedarFloat(int address, int command, float& value);
    bool WriteRegularBytes(int address, int command, quint8 dataHigh, quint8 dataLow);
    bool WriteRegularParam(int address, int command, int value);
    bool ReadRegularBytes(int address, int command, quint8* dataHigh, quint8* dataLow);
    bool ReadRegularParam(int address, int command, int& value);
    bool SendRegularRequest();
    bool WriteModbusRegister(int slave, int function, int reg, quint16 value);
    bool ReadModbusRegisters(int slave, int count, int function, int start, QList<quint16>& words);
    bool ReadModbusRegister(int slave, int function, int reg, quint16& value);
    bool SendModbusNoReply(int slave, int function, int reg, quint16 value);
    bool QueryMeter(const QString& command, QString& reply);

    // Fast reply detection (off unless set): a wait ends as soon as the received bytes end
    // in a reply the transaction's parser accepts, instead of at the silence after them.
    // Bytes that follow such a reply are dropped like any outside a transaction, and so
    // are bytes in front of it (they reach the line after the next request was written).
    void SetFastReplies(bool on) { m_fastReplies = on; }
    bool FastReplies() const { return m_fastReplies; }

    // The journal every acknowledged write is recorded in while one is set (a download
    // that is verified afterwards); not owned, null for none.
    void SetWriteJournal(WriteJournal* journal) { m_journal = journal; }
    WriteJournal* Journal() const { return m_journal; }

    bool IsBusy() const { return m_busy; }
    bool IsWaiting() const { return m_waiting; }
    const QByteArray& RxBuffer() const { return m_rxBuffer; }

    // Request and reply fields: a caller may set request fields before SendRegularRequest
    // and read reply fields after any successful transaction. A wrapper leaves every
    // request field it does not set as the previous request left it.
    RegularRequest regRequest;
    RegularReply regReply;
    QByteArray meterCommand;
    QString meterReply;
    CedarRequest cedarRequest;
    CedarReply cedarReply;
    ModbusRequest modbusRequest;
    ModbusReply modbusReply;

public slots:
    void OnPortRxChar(quint8 byte, unsigned portNumber);
    void OnPortTxDone(unsigned portNumber);

private:
    bool RunWrapper(const QString& protocol, const CommRetryPolicy& policy, const std::function<void()>& fillRequest,
                    const std::function<void()>& takeResult);
    bool Recover(const CommRetryPolicy& policy);
    void WaitForReply();
    void OnReplyTimer();
    void OnDeadline();
    void EndWait();
    bool TakeCompleteReply();
    void CutReply(const char* why, const char* whyChinese);
    // The frame log and the traffic listener, when anybody watches the line.
    void NoteFrame(TrafficKind kind, const QByteArray& bytes) const;
    void NoteEvent(const QString& text) const;
    int ReplyDeadlineMs(int frameBytes) const;
    QString LinkName() const;
    static QString CurrentModelProtocol();
    // Records an acknowledged write in the journal, if one is set; true.
    bool Recorded(const JournalWrite& write);

    int m_portNumber = 0;
    QString m_portName;
    SerialSettings m_settings;
    CSerialPort m_port;
    QWidget* m_owner = nullptr;
    QList<int> m_availablePorts;
    QByteArray m_rxBuffer;
    bool m_waiting = false;
    bool m_replyCut = false;
    // False while a command the device never answers waits out its reply time.
    bool m_replyExpected = true;
    qsizetype m_replyByteLimit = 0;
    bool m_busy = false;
    bool m_fastReplies = false;
    const ProtocolEntry* m_protocol = nullptr; // of the transaction being waited for
    const ReplyTiming m_timing;
    QTimer m_replyTimer;    // silence after the last byte, or no reply at all
    QTimer m_deadlineTimer; // the longest a reply can take
    QEventLoop* m_waitLoop = nullptr;
    WriteJournal* m_journal = nullptr;
};
