#pragma once

#include <QByteArray>
#include <QString>

// The device end of a simulated serial line: a pseudo-terminal master whose slave side
// the program opens as its serial port, optionally reachable as the entry COMn of a
// port folder. The slave is kept open here as well, so that the line survives the
// program closing and re-opening its port (a pseudo-terminal with no slave open reports
// a hang-up to the master).
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsOpen() const { return m_master >= 0; }
    int MasterFd() const { return m_master; }
    QString SlavePath() const { return m_slavePath; }
    QString ErrorString() const { return m_error; }

    // Links the slave into folder as "COM<portNumber>", replacing an old link.
    bool LinkAsPort(const QString& folder, int portNumber);

    // Reads what is available within timeoutMs (0: only what is there now).
    QByteArray Read(int timeoutMs);
    bool Write(const QByteArray& bytes);

    // Closes both ends: the program sees the line hang up.
    void HangUp();

private:
    int m_master = -1;
    int m_slaveKeepAlive = -1;
    QString m_slavePath;
    QString m_link;
    QString m_error;
};
