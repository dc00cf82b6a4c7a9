#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// tessel-devsim as a process of its own, linked as COMn into a port folder, driven through
// its control channel (standard input) and ended by closing it.
class DevsimProcess {
public:
    // `arguments` come after the port and port folder (e.g. --family maple --no-pacing).
    DevsimProcess(const QString& portFolder, int port, const QStringList& arguments);
    ~DevsimProcess();
    DevsimProcess(const DevsimProcess&) = delete;
    DevsimProcess& operator=(const DevsimProcess&) = delete;

    // True once it says its line is linked.
    bool WaitUntilReady();
    // One control command and its answer line ("ok ..." or "error: ..."); empty when none came.
    QString Control(const QString& command);

private:
    QString NextLine(int timeoutMs);

    QProcess m_process;
    QByteArray m_output;
    int m_port;
};
