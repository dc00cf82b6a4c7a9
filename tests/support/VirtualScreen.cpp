/*
 * Starts an Xvfb server and reads the display number it reports, then runs xwininfo and import
 * against that display to list window titles, poll for a window and capture the screen. An empty
 * display string marks a failed start. Each tool runs in its own process with DISPLAY set to the
 * server's display.
 */
#include "VirtualScreen.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

VirtualScreen::VirtualScreen()
{
    // Separate channels keep Xvfb's diagnostics on stderr out of the display number read from
    // stdout.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000))
        return;
    // Xvfb writes its display number once it accepts clients.
    QDeadlineTimer deadline(10000);
    QByteArray number;
    // The number may arrive in pieces, so output is collected until a newline appears or the 10 s
    // deadline passes. Without the newline, m_display stays empty and IsRunning is false.
    while (!deadline.hasExpired() && !number.contains('\n')) {
        m_server.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        number += m_server.readAllStandardOutput();
    }
    if (number.contains('\n'))
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

VirtualScreen::~VirtualScreen()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // The server is killed only if it ignores the terminate request for 3 s.
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

QStringList VirtualScreen::WindowTitles() const
{
    QProcess info;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!info.waitForFinished(5000))
        return {};
    QStringList titles;
    // Lines look like:  0x200006 "Title": ("tessel" "tessel")  1024x720+0+0  +0+0
    static const QRegularExpression line(QStringLiteral("0x[0-9a-f]+ \"(.*)\": \\("));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    for (const QString& text : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            titles << match.captured(1);
    }
    return titles;
}

bool VirtualScreen::WaitForWindow(const QString& title, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (WindowTitles().contains(title))
            return true;
        // A slow xwininfo run plus this sleep can carry the wait past timeoutMs.
        QThread::msleep(200);
    }
    return false;
}

bool VirtualScreen::Screenshot(const QString& pngPath) const
{
    QProcess import;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    import.setProcessEnvironment(environment);
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), pngPath});
    // Fails if import does not finish within 15 s or exits non-zero.
    return import.waitForFinished(15000) && import.exitCode() == 0;
}
