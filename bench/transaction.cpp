// Time per device transaction against a device that behaves like a real line: it answers
// only after the request's wire time and paces its reply at the baud rate (10 bits a byte).
// A transaction cannot be shorter than request + reply wire time + 30 ms of silence that
// ends the reply; the ratio to that floor is the manager's own overhead.
//
//   bench_transaction [transactions per case, default 50]

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CedarFrame.h"
#include "CrtNumber.h"
#include "PseudoTerminal.h"
#include "RegularFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kPort = 1;
constexpr int kSilenceMs = 30;

std::chrono::nanoseconds ByteTime(int baud)
{
    return std::chrono::nanoseconds(10'000'000'000LL / baud);
}

// Answers requests of one size with a reply made from the request, like a line would.
class PacedDevice {
public:
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    PacedDevice(PseudoTerminal& line, int baud, int requestSize, Answer answer)
        : m_line(line), m_byteTime(ByteTime(baud)), m_requestSize(requestSize), m_answer(std::move(answer)),
          m_thread([this] { Run(); })
    {
    }
    ~PacedDevice()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void Run()
    {
        QByteArray pending;
        Clock::time_point firstByte;
        while (!m_stop) {
            const QByteArray bytes = m_line.Read(1);
            if (bytes.isEmpty())
                continue;
            if (pending.isEmpty())
                firstByte = Clock::now();
            pending += bytes;
            if (pending.size() < m_requestSize)
                continue;
            const QByteArray request = pending.left(m_requestSize);
            pending.clear();
            // The last request byte is in after the request's wire time; each reply byte
            // takes one byte time on the line.
            Clock::time_point due = firstByte + m_requestSize * m_byteTime;
            for (char byte : m_answer(request)) {
                due += m_byteTime;
                std::this_thread::sleep_until(due);
                m_line.Write(QByteArray(1, byte));
            }
        }
    }

    PseudoTerminal& m_line;
    const std::chrono::nanoseconds m_byteTime;
    const int m_requestSize;
    const Answer m_answer;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

QByteArray RegularAnswer(const QByteArray& request)
{
    QByteArray reply = request;
    reply[4] = 0x12;
    reply[5] = 0x34;
    return reply;
}

QByteArray CedarAnswer(const QByteArray& request)
{
    CedarRequest fields{static_cast<uint8_t>(request[1]), static_cast<uint8_t>(request[2]),
                        static_cast<uint8_t>(request[3]), {0x3F, 0x80, 0x00, 0x00}};
    return BuildCedarFrame(fields);
}

struct Case {
    const char* name;
    int requestSize;
    int replySize;
    PacedDevice::Answer answer;
    std::function<bool(CCommManager&)> transaction;
};

void Run(const Case& c, int baud, int count, PseudoTerminal& line)
{
    CCommManager manager;
    if (!manager.OpenPort(kPort, QStringLiteral("COM1"), baud, QStringLiteral("N"), 8, 1)) {
        std::printf("cannot open the simulated port\n");
        return;
    }
    PacedDevice device(line, baud, c.requestSize, c.answer);
    c.transaction(manager); // warm-up
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    for (int i = 0; i < count; ++i)
        failures += c.transaction(manager) ? 0 : 1;
    const double meanMs = clock.nsecsElapsed() / 1e6 / count;
    const double byteMs = 10'000.0 / baud;
    const double wireMs = (c.requestSize + c.replySize) * byteMs;
    std::printf("%-18s %6d baud  %4d x  mean %7.2f ms  wire %6.2f ms (request %5.2f, reply %5.2f)  "
                "ratio %.3f  failures %d\n",
                c.name, baud, count, meanMs, wireMs, c.requestSize * byteMs, c.replySize * byteMs,
                meanMs / (wireMs + kSilenceMs), failures);
    manager.ClosePort();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.*=false"));
    const int count = argc > 1 ? std::max(1, CrtToLong(QString::fromLocal8Bit(argv[1]))) : 50;

    QTemporaryDir folder;
    qputenv("TESSEL_PORT_DIR", folder.path().toLocal8Bit());
    PseudoTerminal line;
    if (!line.LinkAsPort(folder.path(), kPort)) {
        std::printf("no pseudo-terminal: %s\n", qPrintable(line.ErrorString()));
        return 1;
    }
    ConfigData().currentModel.seiralPortType = QStringLiteral("COMforCedar");

    const Case cases[] = {
        {"ReadRegularParam", kRegularFrameSize, kRegularFrameSize, RegularAnswer,
         [](CCommManager& m) { int value = 0; return m.ReadRegularParam(0x0102, 2, value) && value == 0x1234; }},
        {"ReadCedarFloat", kCedarFrameSize, kCedarFrameSize, CedarAnswer,
         [](CCommManager& m) { float value = 0; return m.ReadCedarFloat(52, 32, value) && value == 1.0f; }},
    };
    std::printf("goal: ratio measured / (wire time + %d ms) below 1.10\n", kSilenceMs);
    for (int baud : {9600, 115200}) {
        for (const Case& c : cases)
            Run(c, baud, count, line);
    }
    return 0;
}
