/*
 * Runs the real program binary as a separate process on a private copy of the demo installation.
 * Its environment points the message log and port folder into that copy, and it selects the
 * offscreen or xcb platform. RunToEnd starts the program, waits for it, and returns its exit code
 * along with its combined output. The destructor ends any process that is still running.
 */
#include "ProgramRun.h"

#include "TestPaths.h"

ProgramRun::ProgramRun()
{
    // m_ready only reports whether the copy succeeded. The constructor still goes on to set up the
    // process either way.
    m_ready = m_dir.isValid() && CopyDemoInstallation(m_dir.path());
    m_process.setWorkingDirectory(m_dir.path());
    // Standard error is merged into standard output, so the bytes that RunToEnd returns include
    // both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

ProgramRun::~ProgramRun()
{
    // terminate comes first so that the program can exit cleanly. kill is used only after 5
    // seconds with no exit.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

QString ProgramRun::Binary()
{
    return BinaryDir() + QStringLiteral("/app/tessel");
}

QString ProgramRun::MessageLog() const
{
    return m_dir.filePath(QStringLiteral("messages.log"));
}

QProcessEnvironment ProgramRun::Environment(const QString& display) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSEL_MESSAGE_LOG"), MessageLog());
    environment.insert(QStringLiteral("TESSEL_PORT_DIR"), m_dir.filePath(QStringLiteral("ports")));
    // With no display, the offscreen platform is used and DISPLAY is left as it was inherited.
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    return environment;
}

void ProgramRun::Start(const QStringList& arguments, const QString& display)
{
    m_process.setProcessEnvironment(Environment(display));
    m_process.start(Binary(), arguments);
    // The result of waitForStarted is ignored. A failed start shows up later as a failed wait or a
    // missing exit code.
    m_process.waitForStarted(10000);
}

int ProgramRun::RunToEnd(const QStringList& arguments, int timeoutMs, QByteArray* output)
{
    Start(arguments);
    // A timeout returns -1 and leaves the process running until the destructor ends it.
    if (!m_process.waitForFinished(timeoutMs))
        return -1;
    if (output)
        *output = m_process.readAll();
    // A crash also gives -1, so callers cannot tell a crash from a timeout.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}
