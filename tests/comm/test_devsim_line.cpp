/*
 * Checks the simulated line from the program's side: LinkAsPort puts a COMn link to the line's
 * slave path in a temporary folder, and PortEnd opens that link and exchanges raw bytes with it.
 * Faults are set through ControlCommands text, and each test checks the bytes on the line and that
 * the link lives only while the line is open, coming back on replug.
 */
#include "ControlCommands.h"
#include "DeviceEngine.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The program's end of the line, opened the plain POSIX way through the port-folder link.
class PortEnd {
public:
    // O_NOCTTY keeps the terminal from becoming the process's controlling terminal; a failed open
    // leaves m_fd at -1.
    explicit PortEnd(const QString& path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        // Raw mode disables echo, line buffering and character translation, so frame bytes pass
        // unchanged and reads do not wait for a line end.
        termios settings{};
        if (m_fd >= 0 && tcgetattr(m_fd, &settings) == 0) {
            cfmakeraw(&settings);
            tcsetattr(m_fd, TCSANOW, &settings);
        }
    }
    ~PortEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool IsOpen() const { return m_fd >= 0; }
    bool Send(const QByteArray& bytes) { return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size(); }

    // Reads until count bytes came, the line hung up, or the time passed.
    QByteArray Receive(qsizetype count, bool* hungUp = nullptr, std::chrono::milliseconds limit = std::chrono::seconds(2))
    {
        QByteArray bytes;
        const auto end = std::chrono::steady_clock::now() + limit;
        // Polls in 50 ms slices so the deadline is rechecked while nothing arrives. Up to 64 bytes
        // come per read, so the result can exceed count when more was already waiting.
        while (bytes.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd pfd{m_fd, POLLIN, 0};
            if (poll(&pfd, 1, 50) <= 0)
                continue;
            char buffer[64];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // End of file or a read error counts as hang-up; the bytes gathered so far are still
            // returned.
            if (n <= 0) {
                if (hungUp)
                    *hungUp = true;
                break;
            }
            bytes.append(buffer, n);
        }
        return bytes;
    }

private:
    int m_fd;
};

} // namespace

TEST(DevsimLine, AnswersThroughPortFolderLinkAtLinePace)
{
    QTemporaryDir folder;
    const QString link = QDir(folder.path()).filePath(QStringLiteral("COM5"));
    {
        // The inner scope ends the line before the final check that its link went with it.
        SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(115200, true, 1));
        ASSERT_TRUE(line.IsOpen()) << line.ErrorString().toStdString();
        ASSERT_TRUE(line.LinkAsPort(folder.path(), 5));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), line.SlavePath());
        // The read below names address 0x0010; its reply is the same frame with the data 0000
        // replaced by this cell's 1234.
        line.WithEngine([](DeviceEngine& engine) { engine.Memory().SetCell(0x10, 0x1234); });

        PortEnd port(link);
        ASSERT_TRUE(port.IsOpen());
        ASSERT_TRUE(port.Send(QByteArray::fromHex("aa020010000055")));
        EXPECT_EQ(port.Receive(7), QByteArray::fromHex("aa020010123455"));

        // Two requests in one write: both answered, in order, without interleaving.
        ASSERT_TRUE(port.Send(QByteArray::fromHex("aa010011abcd55aa020011000055")));
        // The first frame writes abcd to 0x0011 and is echoed; the second reads 0x0011 back as
        // abcd, so the write was applied before the read was answered.
        EXPECT_EQ(port.Receive(14), QByteArray::fromHex("aa010011abcd55aa020011abcd55"));
    }
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link goes with the line";
}

TEST(DevsimLine, HangUpClosesLineAndReplugComesBack)
{
    QTemporaryDir folder;
    const QString link = QDir(folder.path()).filePath(QStringLiteral("COM2"));
    SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, false));
    ControlCommands control(line);
    ASSERT_TRUE(line.LinkAsPort(folder.path(), 2));
    ASSERT_EQ(control.Execute(QStringLiteral("fault hang-up times 1")), QStringLiteral("ok fault hang-up 0 times 1"));
    {
        PortEnd port(link);
        ASSERT_TRUE(port.Send(QByteArray::fromHex("aa020010000055")));
        bool hungUp = false;
        // No byte but hungUp set: the read saw a hang-up rather than running out of time.
        EXPECT_TRUE(port.Receive(1, &hungUp).isEmpty());
        EXPECT_TRUE(hungUp);
    }
    EXPECT_FALSE(line.IsOpen());
    EXPECT_FALSE(QFileInfo(link).isSymLink());

    const QString answer = control.Execute(QStringLiteral("replug"));
    ASSERT_TRUE(answer.startsWith(QStringLiteral("ok /dev/"))) << answer.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), line.SlavePath());
    PortEnd port(link);
    ASSERT_TRUE(port.Send(QByteArray::fromHex("aa020010000055")));
    EXPECT_EQ(port.Receive(7), QByteArray::fromHex("aa020010000055")) << "the counted fault is spent";
}

TEST(DevsimLine, ChatterGoesOnUntilTheFaultIsChanged)
{
    QTemporaryDir folder;
    SimulatedLine line(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, true));
    ControlCommands control(line);
    ASSERT_TRUE(line.LinkAsPort(folder.path(), 4));
    ASSERT_EQ(control.Execute(QStringLiteral("fault chatter 2")), QStringLiteral("ok fault chatter 2 times 0"));
    PortEnd port(QDir(folder.path()).filePath(QStringLiteral("COM4")));
    const QByteArray read = QByteArray::fromHex("aa020010000055");
    ASSERT_TRUE(port.Send(read));

    const QByteArray noise = port.Receive(100);
    EXPECT_EQ(noise.size(), 100) << "far longer than any reply, and still going";
    // Every frame here opens with 0xAA and closes with 0x55, so noise without them cannot pass as
    // a reply.
    EXPECT_FALSE(noise.contains(char(0xAA)) || noise.contains(char(0x55))) << "noise never looks like a frame";

    ASSERT_EQ(control.Execute(QStringLiteral("fault none")), QStringLiteral("ok fault none 0 times 0"));
    port.Receive(1000, nullptr, std::chrono::milliseconds(100));  // what was on its way
    ASSERT_TRUE(port.Send(read));
    QByteArray reply = port.Receive(7);
    // A short extra read shows that nothing follows the seven-byte reply.
    reply += port.Receive(1, nullptr, std::chrono::milliseconds(100));
    EXPECT_EQ(reply, read) << "a quiet line again";
}
