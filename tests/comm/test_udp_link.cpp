// The UDP link over the loopback interface, with a test station socket.
#include "CUdpLink.h"
#include "DeviceOperation.h"
#include "CodePage.h"
#include "Language.h"
#include "MessageRecorder.h"

#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {
// The link and the station both use the loopback address, so every datagram in these tests stays
// on this machine.
const QHostAddress kLoopback(QHostAddress::LocalHost);

// A UDP port that is free right now.
int FreePort()
{
    // Binding to port 0 lets the system pick an unused port. The probe closes on return, so the
    // port is free again, though another socket could take it before the link binds it.
    QUdpSocket probe;
    probe.bind(kLoopback, 0);
    return probe.localPort();
}

class UdpLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link's failure messages follow g_strLanguage, so each test starts in English;
        // TearDown clears it so later tests do not inherit the setting.
        g_strLanguage = QStringLiteral("English");
        // The station's system-chosen port becomes the link's remotePort, which makes the station
        // the destination of everything the link sends.
        ASSERT_TRUE(station.bind(kLoopback, 0));
        link.remoteAddress = QStringLiteral("127.0.0.1");
        link.remotePort = station.localPort();
        link.localPort = FreePort();
        // Open binds link.localPort. The received connection is made only after Open, and each
        // received signal appends receivedText to texts.
        ASSERT_TRUE(link.Open());
        QObject::connect(&link, &CUdpLink::received, [this] { texts.append(link.receivedText); });
    }
    void TearDown() override { g_strLanguage.clear(); }

    void Send(QUdpSocket& from, const QByteArray& datagram)
    {
        // The writeDatagram result is not checked; Deliver and WaitForTexts detect arrival by
        // watching texts grow.
        from.writeDatagram(datagram, kLoopback, static_cast<quint16>(link.localPort));
    }
    // Sends a datagram from socket to the link and waits until the link passes it on.
    bool Deliver(QUdpSocket& from, const QByteArray& datagram)
    {
        // The size before sending is the baseline, so Deliver succeeds only when one more text
        // arrives, whatever earlier tests left in texts.
        const qsizetype before = texts.size();
        Send(from, datagram);
        return WaitForTexts(before + 1);
    }
    bool WaitForTexts(qsizetype count)
    {
        // qWaitFor keeps processing events while it polls, so the link's socket notification and
        // its received signal can run; it gives up after 5000 ms.
        return QTest::qWaitFor([&] { return texts.size() >= count; }, 5000);
    }

    QByteArray StationReceives()
    {
        // Waits up to 2 s only if nothing is queued yet. readDatagram returns -1 when no datagram
        // is read, and max turns that into an empty result.
        if (!station.hasPendingDatagrams())
            station.waitForReadyRead(2000);
        QByteArray datagram(2000, '\0');
        const qint64 size = station.readDatagram(datagram.data(), datagram.size());
        return datagram.left(std::max<qint64>(size, 0));
    }

    // Tests that expect a quiet link check that Texts() is empty; the bind test checks the
    // recorded texts and icon.
    MessageRecorder messages;
    QUdpSocket station;
    CUdpLink link;
    QStringList texts;  // receivedText at every `received`
};
} // namespace

TEST_F(UdpLinkTest, ReceivesTextUpToTheFirstZeroAndAtMost1000Bytes)
{
    struct Case {
        const char* name;
        QByteArray datagram;
        QString text;
    };
    // The 1200-byte datagram yields only its first 1000 'a's. The zero at index 14 cuts off
    // "tail". The code page 936 bytes from ToAnsi decode back to the same Chinese text.
    const Case cases[] = {
        {"1200 bytes", QByteArray(1000, 'a') + QByteArray(200, 'b'), QString(1000, QLatin1Char('a'))},
        {"zero byte ends the text", QByteArray("<Step>1</Step>\0tail", 19), QStringLiteral("<Step>1</Step>")},
        {"code page 936", ToAnsi(QStringLiteral("开始标定")), QStringLiteral("开始标定")},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to any failure inside the loop.
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Deliver(station, c.datagram));
        EXPECT_EQ(texts.last(), c.text);
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(UdpLinkTest, RepliesGoToTheConfiguredStationWhateverPortTheCommandCameFrom)
{
    QUdpSocket otherPort; // the station's address, another port
    ASSERT_TRUE(otherPort.bind(kLoopback, 0));
    // The command comes from a port other than remotePort; the reply must still go to the
    // station's configured port.
    ASSERT_TRUE(Deliver(otherPort, "command"));
    link.sendText = "reply";
    link.Send();
    EXPECT_EQ(StationReceives(), QByteArray("reply"));
    EXPECT_FALSE(otherPort.hasPendingDatagrams());
}

TEST_F(UdpLinkTest, DatagramsFromOtherAddressesAreDroppedAndTheNextOneStillComes)
{
    QUdpSocket stranger; // another machine on the network, as far as the link can tell
    ASSERT_TRUE(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    Send(stranger, "<Command>Start</Command>");
    // The pause lets the link handle and drop the stranger's datagram before the station's
    // datagram is sent.
    QTest::qWait(50);
    ASSERT_TRUE(Deliver(station, "station"));
    // The second pause gives a late stranger text time to show up in texts before the comparison.
    QTest::qWait(50);
    EXPECT_EQ(texts, QStringList{"station"});
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(UdpLinkTest, PortInUseFailsToBindAndAFreeOneWorksAfterwards)
{
    // The first link already holds this port, so the second link's Open cannot bind it.
    CUdpLink second;
    second.localPort = link.localPort;
    EXPECT_FALSE(second.Open());
    // With no language set, the same failure is reported in Chinese. Both messages carry the
    // "MyUdp|" prefix.
    g_strLanguage.clear();
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(messages.Texts(), (QStringList{"MyUdp|Fail to bind！", "MyUdp|绑定失败！"}));
    ASSERT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);

    second.localPort = FreePort();
    EXPECT_TRUE(second.Open());
    EXPECT_TRUE(link.Open()); // re-opening on its own port releases it first
}

// All that waits is read at one notification and passed on afterwards, in order.
TEST_F(UdpLinkTest, EveryDatagramOfABurstIsPassedOnInOrder)
{
    // The three datagrams are sent back to back without waiting, so they can queue at the socket
    // before the link reads any of them.
    for (const char* text : {"one", "two", "three"})
        Send(station, text);
    ASSERT_TRUE(WaitForTexts(3));
    EXPECT_EQ(texts, (QStringList{"one", "two", "three"}));
}

TEST_F(UdpLinkTest, TheSocketIsNotReplacedWhileAnOperationRuns)
{
    {
        // While a default-kind DeviceOperation is alive, Open refuses and returns false.
        const DeviceOperation command("station command");
        EXPECT_FALSE(link.Open());
    }
    ASSERT_TRUE(Deliver(station, "still listening")) << "the old socket is kept";
    {
        // A Replacing operation permits Open, which rebinds the link on its current localPort.
        const DeviceOperation newAddresses("new addresses", DeviceOperation::Kind::Replacing);
        EXPECT_TRUE(link.Open());
    }
    // The rebound socket receives on the same port, so delivery still works afterwards.
    ASSERT_TRUE(Deliver(station, "new socket"));
}
