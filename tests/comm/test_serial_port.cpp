// The serial port's contract, with a pseudo-terminal as the device end.
#include "CSerialPort.h"
#include "PseudoTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
class SerialPortTest : public ::testing::Test {
protected:
    static constexpr unsigned kPort = 5;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("TESSEL_PORT_DIR", folder.path().toLocal8Bit());
        ASSERT_TRUE(line.LinkAsPort(folder.path(), kPort)) << qPrintable(line.ErrorString());
    }
    void TearDown() override { qunsetenv("TESSEL_PORT_DIR"); }

    // What the device end receives within a second, until count bytes have come.
    QByteArray Receive(qsizetype count)
    {
        QByteArray bytes;
        QElapsedTimer clock;
        clock.start();
        while (bytes.size() < count && clock.elapsed() < 1000) {
            QCoreApplication::processEvents(); // lets the port report its writes
            bytes += line.Read(5);
        }
        return bytes;
    }

    // Handles what the port reports until count signals have come (or the time is up).
    static void AwaitSignals(const QSignalSpy& spy, qsizetype count, int limitMs = 1000)
    {
        QElapsedTimer clock;
        clock.start();
        while (spy.count() < count && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QTemporaryDir folder;
    PseudoTerminal line;
    CSerialPort port;
};
} // namespace

TEST_F(SerialPortTest, WritesExactlyTheBytesGivenAndReportsEachWrite)
{
    QSignalSpy done(&port, &CSerialPort::portTxDone);
    // A pseudo-terminal refuses parity and 7 data bits: the port is open all the same.
    ASSERT_TRUE(port.Open(kPort, {19200, QStringLiteral("E"), 7, 2}));
    const QByteArray longFrame(20, char(0x5A));
    const QByteArray shortFrame = QByteArray::fromHex("aa010203040555");
    port.QueueWrite(longFrame);
    EXPECT_EQ(Receive(20), longFrame);
    port.QueueWrite(shortFrame);
    EXPECT_EQ(Receive(7) + line.Read(50), shortFrame); // 7 bytes, nothing of the longer frame after them
    AwaitSignals(done, 2);
    EXPECT_EQ(done.count(), 2);
    EXPECT_EQ(done.at(0).at(0).toUInt(), kPort);
}

TEST_F(SerialPortTest, DeliversBytesOneByOneOnlyWhileMonitoring)
{
    QSignalSpy bytes(&port, &CSerialPort::portRxChar);
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Closed);
    ASSERT_TRUE(port.Open(kPort, {}));
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Opened);

    // Bytes that arrive while nobody listens are read and dropped; give the monitor time to
    // drop them even on a loaded machine, or they would still be pending at the resume.
    line.Write("before");
    AwaitSignals(bytes, 1, 500);
    EXPECT_EQ(bytes.count(), 0);

    port.ResumeMonitor();
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Monitoring);
    line.Write("abc");
    AwaitSignals(bytes, 3);
    ASSERT_EQ(bytes.count(), 3);
    EXPECT_EQ(bytes.at(0).at(0).value<quint8>(), 'a');
    EXPECT_EQ(bytes.at(2).at(0).value<quint8>(), 'c');
    EXPECT_EQ(bytes.at(2).at(1).toUInt(), kPort);

    port.SuspendMonitor();
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Paused);
    line.Write("during pause");
    AwaitSignals(bytes, 4, 500);
    port.ResumeMonitor();
    AwaitSignals(bytes, 4, 100);
    EXPECT_EQ(bytes.count(), 3);
}

TEST_F(SerialPortTest, OpenRefusesMissingPortsAndReopensAnOpenOne)
{
    EXPECT_FALSE(port.Open(0, {}));
    EXPECT_FALSE(port.Open(kPort + 1, {}));
    EXPECT_EQ(port.PortNumber(), kPort + 1); // remembered even when the open failed
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Closed);

    ASSERT_TRUE(port.Open(kPort, {}));
    port.ResumeMonitor();
    ASSERT_TRUE(port.Open(kPort, {9600, QStringLiteral("N"), 8, 1}));
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Opened);
    port.QueueWrite("again");
    EXPECT_EQ(Receive(5), QByteArray("again"));
}

TEST_F(SerialPortTest, CloseCompletesWhileTheMonitorIsDeliveringAByte)
{
    QSignalSpy bytes(&port, &CSerialPort::portRxChar);
    ASSERT_TRUE(port.Open(kPort, {}));
    port.ResumeMonitor();
    line.Write("xyz");
    // Not handling events here: the monitor thread is now blocked handing over 'x'.
    QThread::msleep(100);
    port.Close();
    EXPECT_EQ(port.CurrentState(), CSerialPort::State::Closed);
    EXPECT_EQ(bytes.count(), 0); // a byte handled during the close is dropped
}

TEST_F(SerialPortTest, WriteOnAClosedPortStillReportsItsEnd)
{
    QSignalSpy done(&port, &CSerialPort::portTxDone);
    port.QueueWrite("lost");
    AwaitSignals(done, 1);
    EXPECT_EQ(done.count(), 1);
}
