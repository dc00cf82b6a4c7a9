/*
 * Opens a pseudo-terminal pair, keeps its slave open beside the master, and moves raw bytes
 * through the non-blocking master. On failure the constructor leaves both descriptors at -1, which
 * IsOpen, and through it Read, Write and LinkAsPort, check. HangUp, also run by the destructor,
 * removes the port link and closes both ends.
 */
#include "PseudoTerminal.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

void MakeRaw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) == 0) {
        // Raw mode stops the line discipline from echoing, translating CR and LF, or buffering
        // lines, any of which would alter binary frames.
        cfmakeraw(&settings);
        tcsetattr(fd, TCSANOW, &settings);
    }
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The errno text is taken before HangUp closes whatever was opened and sets both descriptors
    // to -1.
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        HangUp();
        return;
    }
    m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    // If this open fails, the terminal still counts as open, only without the keep-alive slave.
    m_slaveKeepAlive = ::open(ptsname(m_master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    MakeRaw(m_master);
    if (m_slaveKeepAlive >= 0)
        MakeRaw(m_slaveKeepAlive);
    // Non-blocking, so Read's loop ends once the available bytes are taken, and Write waits for
    // room with poll.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal()
{
    HangUp();
}

bool PseudoTerminal::LinkAsPort(const QString& folder, int portNumber)
{
    if (!IsOpen() || !QDir().mkpath(folder))
        return false;
    const QString link = QDir(folder).filePath(QStringLiteral("COM%1").arg(portNumber));
    // Any old entry is removed first, because QFile::link does not overwrite an existing file.
    QFile::remove(link);
    if (!QFile::link(m_slavePath, link)) {
        m_error = QStringLiteral("cannot create %1").arg(link);
        return false;
    }
    m_link = link;
    return true;
}

QByteArray PseudoTerminal::Read(int timeoutMs)
{
    QByteArray bytes;
    if (!IsOpen())
        return bytes;
    pollfd pfd{m_master, POLLIN, 0};
    if (poll(&pfd, 1, timeoutMs) <= 0 || !(pfd.revents & POLLIN))
        return bytes;
    char buffer[512];
    ssize_t n;
    // After poll reports data, everything available is drained in chunks of up to 512 bytes.
    while ((n = ::read(m_master, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(n));
    return bytes;
}

bool PseudoTerminal::Write(const QByteArray& bytes)
{
    qsizetype written = 0;
    while (IsOpen() && written < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0) {
            written += n;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd pfd{m_master, POLLOUT, 0};
            if (poll(&pfd, 1, 1000) <= 0)
                return false;
        } else {
            return false;
        }
    }
    return written == bytes.size();
}

void PseudoTerminal::HangUp()
{
    if (!m_link.isEmpty()) {
        QFile::remove(m_link);
        m_link.clear();
    }
    if (m_slaveKeepAlive >= 0)
        ::close(m_slaveKeepAlive);
    if (m_master >= 0)
        ::close(m_master);
    m_slaveKeepAlive = m_master = -1;
}
