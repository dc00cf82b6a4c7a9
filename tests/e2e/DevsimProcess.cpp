/*
 * Runs the device simulator as a child process and talks to it line by line. Standard output is
 * buffered into m_output, and NextLine takes one complete line at a time from it. WaitUntilReady
 * and Control both skip lines until they see the one they want. Closing standard input tells the
 * simulator to finish.
 */
#include "DevsimProcess.h"

#include "TestPaths.h"

#include <QDeadlineTimer>

namespace {
constexpr int kReadyTimeoutMs = 10000;
constexpr int kAnswerTimeoutMs = 5000;
} // namespace

// The port number is also what WaitUntilReady looks for in the ready line.
DevsimProcess::DevsimProcess(const QString& portFolder, int port, const QStringList& arguments) : m_port(port)
{
    m_process.start(BinaryDir() + QStringLiteral("/tools/devsim/tessel-devsim"),
                    QStringList{QStringLiteral("--port"), QString::number(port), QStringLiteral("--port-dir"), portFolder}
                        + arguments);
}

DevsimProcess::~DevsimProcess()
{
    m_process.closeWriteChannel();
    // The simulator gets 5 seconds to end on its own after its input closes, and is only killed
    // after that.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

QString DevsimProcess::NextLine(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Reads accumulate until a newline arrives. A partial line stays buffered for the next call.
    while (!m_output.contains('\n')) {
        // A timeout returns a null string. The calling loops stop on isNull.
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return {};
        m_output += m_process.readAllStandardOutput();
    }
    const qsizetype end = m_output.indexOf('\n');
    const QString line = QString::fromUtf8(m_output.left(end));
    // The newline is removed along with the line, so any further buffered lines remain for later
    // calls.
    m_output.remove(0, end + 1);
    return line;
}

bool DevsimProcess::WaitUntilReady()
{
    const QString ready = QStringLiteral("ready COM%1").arg(m_port);
    // Each NextLine call gets a fresh 10-second deadline. Unrelated output therefore extends the
    // wait, and only 10 seconds of silence ends it.
    for (QString line = NextLine(kReadyTimeoutMs); !line.isNull(); line = NextLine(kReadyTimeoutMs)) {
        if (line.startsWith(ready))
            return true;
    }
    return false;
}

QString DevsimProcess::Control(const QString& command)
{
    m_process.write((command + QLatin1Char('\n')).toUtf8());
    // The answer is the first line starting with "ok" or "error". Other lines printed in between
    // are dropped.
    for (QString line = NextLine(kAnswerTimeoutMs); !line.isNull(); line = NextLine(kAnswerTimeoutMs)) {
        if (line.startsWith(QLatin1String("ok")) || line.startsWith(QLatin1String("error")))
            return line;
    }
    return {};
}
