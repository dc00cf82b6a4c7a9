#pragma once

#include <QList>
#include <QtGlobal>

// One write the device acknowledged, as the device manager sent it: enough to read the
// stored value back with the protocol's matching read and compare the device words.
struct JournalWrite {
    enum class Kind {
        RegularWord,     // Regular: the 16-bit data of the frame
        CedarByte,       // Cedar: the first data byte
        CedarWord,       // Cedar: the first two data bytes
        CedarDword,      // Cedar: all four data bytes
        CedarFloat,      // Cedar: the bits of a float, in the model's own Cedar protocol
        ModbusRegister,  // Modbus: one register
        Unanswered,      // a command the device does not answer (nothing to read back)
    };
    Kind kind = Kind::Unanswered;
    int command = 0;  // the protocol's command; for Modbus the function
    int address = 0;  // the register
    int slave = 0;    // Modbus only
    quint32 value = 0;
    // What the writer said about the write while it ran (see WriteJournal).
    const void* owner = nullptr;
    bool readable = true;
};

// The writes of one download, recorded by the device manager while a journal is set on it
// (CCommManager::SetWriteJournal), so that the download can be verified afterwards for
// every family alike. The writer tags what it writes: the page loop names the parameter
// whose download runs (OwnerScope), and a page writing a register the device never lets
// read (a password) says so (UnreadableScope). Both scopes take a null journal, when
// nothing is recorded.
class WriteJournal {
public:
    void Record(JournalWrite write);
    const QList<JournalWrite>& Writes() const { return m_writes; }

    class OwnerScope {
    public:
        OwnerScope(WriteJournal* journal, const void* owner);
        ~OwnerScope();
        OwnerScope(const OwnerScope&) = delete;
        OwnerScope& operator=(const OwnerScope&) = delete;

    private:
        WriteJournal* m_journal;
        const void* m_previous;
    };

    class UnreadableScope {
    public:
        explicit UnreadableScope(WriteJournal* journal);
        ~UnreadableScope();
        UnreadableScope(const UnreadableScope&) = delete;
        UnreadableScope& operator=(const UnreadableScope&) = delete;

    private:
        WriteJournal* m_journal;
        bool m_previous;
    };

private:
    QList<JournalWrite> m_writes;
    const void* m_owner = nullptr;
    bool m_readable = true;
};
