// The UDP link over the loopback interface, with a test station socket.
#include "CUdpLink.h"
#include "CodePage.h"
#include "Language.h"
#include "MessageRecorder.h"

#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {
const QHostAddress kLoopback(QHostAddress::LocalHost);

// A UDP port that is free right now.
int FreePort()
{
    QUdpSocket probe;
    probe.bind(kLoopback, 0);
    return probe.localPort();
}

class UdpLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_strLanguage = QStringLiteral("English");
        ASSERT_TRUE(station.bind(kLoopback, 0));
        link.remoteAddress = QStringLiteral("127.0.0.1");
        link.remotePort = station.localPort();
        link.localPort = FreePort();
        ASSERT_TRUE(link.Open());
    }
    void TearDown() override { g_strLanguage.clear(); }

    // Sends a datagram from socket to the link and waits until the link reports it.
    bool Deliver(QUdpSocket& from, const QByteArray& datagram)
    {
        QSignalSpy readable(&link, &CUdpLink::readable);
        from.writeDatagram(datagram, kLoopback, static_cast<quint16>(link.localPort));
        return readable.wait(2000);
    }

    QByteArray StationReceives()
    {
        if (!station.hasPendingDatagrams())
            station.waitForReadyRead(2000);
        QByteArray datagram(2000, '\0');
        const qint64 size = station.readDatagram(datagram.data(), datagram.size());
        return datagram.left(std::max<qint64>(size, 0));
    }

    MessageRecorder messages;
    QUdpSocket station;
    CUdpLink link;
};
} // namespace

TEST_F(UdpLinkTest, ReceivesTextUpToTheFirstZeroAndAtMost1000Bytes)
{
    struct Case {
        const char* name;
        QByteArray datagram;
        QString text;
    };
    const Case cases[] = {
        {"1200 bytes", QByteArray(1000, 'a') + QByteArray(200, 'b'), QString(1000, QLatin1Char('a'))},
        {"zero byte ends the text", QByteArray("<Step>1</Step>\0tail", 19), QStringLiteral("<Step>1</Step>")},
        {"code page 936", ToAnsi(QStringLiteral("开始标定")), QStringLiteral("开始标定")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Deliver(station, c.datagram));
        ASSERT_TRUE(link.Receive());
        EXPECT_EQ(link.receivedText, c.text);
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(UdpLinkTest, RepliesGoToTheConfiguredStationWhateverPortTheCommandCameFrom)
{
    QUdpSocket otherPort; // the station's address, another port
    ASSERT_TRUE(otherPort.bind(kLoopback, 0));
    ASSERT_TRUE(Deliver(otherPort, "command"));
    ASSERT_TRUE(link.Receive());
    link.sendText = "reply";
    link.Send();
    EXPECT_EQ(StationReceives(), QByteArray("reply"));
    EXPECT_FALSE(otherPort.hasPendingDatagrams());
}

TEST_F(UdpLinkTest, DatagramsFromOtherAddressesAreDropped)
{
    link.remoteAddress = QStringLiteral("192.0.2.1"); // a station that is not this machine; nothing is sent to it
    link.receivedText = QStringLiteral("before");
    ASSERT_TRUE(Deliver(station, "<Command>Start</Command>"));
    EXPECT_FALSE(link.Receive());
    EXPECT_EQ(link.receivedText, QStringLiteral("before"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(UdpLinkTest, ReceiveWithoutADatagramFailsWithItsMessage)
{
    EXPECT_FALSE(link.Receive());
    EXPECT_EQ(messages.Texts(), QStringList{"udpComm|Fail to receive data！"});
}

TEST_F(UdpLinkTest, PortInUseFailsToBindAndAFreeOneWorksAfterwards)
{
    CUdpLink second;
    second.localPort = link.localPort;
    EXPECT_FALSE(second.Open());
    g_strLanguage.clear();
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(messages.Texts(), (QStringList{"MyUdp|Fail to bind！", "MyUdp|绑定失败！"}));
    ASSERT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);

    second.localPort = FreePort();
    EXPECT_TRUE(second.Open());
    EXPECT_TRUE(link.Open()); // re-opening on its own port releases it first
}

TEST_F(UdpLinkTest, EveryDatagramOfABurstIsReported)
{
    QStringList texts;
    QObject::connect(&link, &CUdpLink::readable, [&] {
        if (link.Receive())
            texts.append(link.receivedText);
    });
    for (const char* text : {"one", "two", "three"})
        station.writeDatagram(text, kLoopback, static_cast<quint16>(link.localPort));
    QSignalSpy readable(&link, &CUdpLink::readable);
    while (texts.size() < 3 && readable.wait(1000)) {
    }
    EXPECT_EQ(texts, (QStringList{"one", "two", "three"}));
}
