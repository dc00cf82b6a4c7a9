// Fast reply detection: when the received bytes already form a reply the protocol's parser
// accepts, and how a wait that ends there behaves on a real line.
#include "LinkFixture.h"

#include "CedarFrame.h"
#include "Crc16.h"
#include "MeterFrame.h"
#include "ModbusFrame.h"
#include "RegularFrame.h"

#include <functional>
#include <memory>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Computes Crc16 over the whole body, passing the last index as the end, and appends it low byte
// first.
QByteArray WithCrc(QByteArray body)
{
    const uint16_t crc = Crc16(body, 0, static_cast<int>(body.size() - 1));
    body.append(static_cast<char>(crc & 0xFF));
    body.append(static_cast<char>(crc >> 8));
    return body;
}

// Flips the lowest bit of one byte to corrupt a frame at a chosen place.
QByteArray Flipped(QByteArray bytes, int index)
{
    bytes[index] = static_cast<char>(bytes[index] ^ 0x01);
    return bytes;
}

// Its data bytes 12 34 are what the transactions below decode as dataHigh 0x12 and as the value
// 0x1234.
const QByteArray kRegularReply = Hex("aa020102123455");

} // namespace

TEST(FastReplyCompleteness, EachProtocolCompletesExactlyWhenItsParserWouldAccept)
{
    const RegularRequest regular{2, 1, 2, 0, 0};
    const CedarRequest cedarRead{12, 0, 5, {}};
    const QByteArray cedarReply = BuildCedarFrame({12, 0, 5, {0x3F, 0x80, 0, 0}});
    ModbusRequest modbusRead;
    modbusRead.function = 3;
    modbusRead.countLow = 2;
    // Nine bytes with the CRC, so left(8) below is exactly one byte short.
    const QByteArray modbusReadReply = WithCrc(Hex("0a030212345678"));
    ModbusRequest modbusWrite;
    modbusWrite.function = 6;
    const QByteArray modbusWriteReply = WithCrc(Hex("0a0600101234"));
    const QByteArray reading = "+1.23456789E+00\r";

    struct Case {
        const char* what;
        std::function<bool()> complete;
        bool expected;
    };
    // Each case calls one completeness check on a hand-built buffer; leading bytes such as noise
    // or an echoed line end do not prevent completion, but a short, mismatched or corrupt frame
    // does.
    const Case cases[] = {
        {"Regular frame", [&] { return IsCompleteRegularReply(kRegularReply, regular); }, true},
        {"Regular frame after noise", [&] { return IsCompleteRegularReply(Hex("0013") + kRegularReply, regular); }, true},
        {"Regular frame one byte short", [&] { return IsCompleteRegularReply(kRegularReply.left(6), regular); }, false},
        {"Regular frame with another command",
         [&] { return IsCompleteRegularReply(Hex("aa030102123455"), regular); }, false},
        {"Cedar frame", [&] { return IsCompleteCedarReply(cedarReply, cedarRead); }, true},
        {"Cedar frame one byte short", [&] { return IsCompleteCedarReply(cedarReply.left(19), cedarRead); }, false},
        {"Cedar frame with a broken CRC", [&] { return IsCompleteCedarReply(Flipped(cedarReply, 8), cedarRead); }, false},
        {"Cedar frame with a broken complement",
         [&] { return IsCompleteCedarReply(Flipped(cedarReply, 12), cedarRead); }, false},
        {"Modbus read reply", [&] { return IsCompleteModbusReply(modbusReadReply, modbusRead); }, true},
        {"Modbus read reply one byte short",
         [&] { return IsCompleteModbusReply(modbusReadReply.left(8), modbusRead); }, false},
        {"Modbus read reply with a broken CRC",
         [&] { return IsCompleteModbusReply(Flipped(modbusReadReply, 4), modbusRead); }, false},
        // A run of bytes whose last two happen to be its CRC, shorter than the request implies.
        {"Modbus bytes with a good CRC but short of the read reply",
         [&] { return IsCompleteModbusReply(WithCrc(Hex("0a0302")), modbusRead); }, false},
        {"Modbus write echo", [&] { return IsCompleteModbusReply(modbusWriteReply, modbusWrite); }, true},
        {"meter reading", [&] { return IsCompleteMeterReply(reading); }, true},
        {"meter reading after the echoed line end", [&] { return IsCompleteMeterReply("\r\n" + reading); }, true},
        {"meter reading without its line end", [&] { return IsCompleteMeterReply(reading.left(15)); }, false},
        {"meter line end without a reading", [&] { return IsCompleteMeterReply("ERROR -113 abcd\r"); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.complete(), c.expected) << c.what;
}

namespace {
using FastReplies = LinkFixture;
} // namespace

TEST_F(FastReplies, ReplyInPiecesIsCollectedWholeAndWhatFollowsItIsNot)
{
    // The reply trickles in with gaps shorter than the closing silence; a tail follows it
    // within that silence. Without fast detection the tail is part of the reply's bytes.
    ScriptedDevice::Reply pieces{{{0, kRegularReply.left(2)}, {10, kRegularReply.mid(2, 3)}, {10, kRegularReply.mid(5)},
                                  {10, Hex("aa090000000055")}}};
    // Device 7 answers every request with these pieces, each a delay and bytes: the reply arrives
    // as 2, 3 and 2 bytes ten units apart, then a frame with command 09 ten units later.
    Answer(7, [pieces](const QByteArray&) { return pieces; });
    ASSERT_TRUE(OpenPort());
    manager.regRequest.command = 2;

    struct Case {
        bool fast;
        QByteArray received;
    };
    // Waiting for silence collects the tail too; fast detection stops at the reply's seven bytes.
    const Case cases[] = {{false, kRegularReply + Hex("aa090000000055")}, {true, kRegularReply}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fast ? "fast" : "by silence");
        manager.SetFastReplies(c.fast);
        ASSERT_TRUE(manager.Transact(QStringLiteral("COMforRegular")));
        EXPECT_EQ(manager.RxBuffer(), c.received);
        // Either way the parser still finds the reply and reads its data.
        EXPECT_EQ(manager.regReply.dataHigh, 0x12);
        EXPECT_FALSE(manager.IsWaiting());
        // Gives the tail left over from this round time to arrive before the next round starts.
        Pump(60);
    }
}

TEST_F(FastReplies, NoiseAfterAnAcceptedReplyDoesNotReachTheNextTransaction)
{
    // Right behind each reply comes a frame that would answer nothing (another command): if
    // it were kept for the next transaction, that one's parser would take it first and fail.
    const QByteArray noise = Hex("aa070000000055") + Hex("ff00ff");
    Answer(7, [noise](const QByteArray&) { return ScriptedDevice::Reply{{{0, kRegularReply}, {3, noise}}}; });
    ASSERT_TRUE(OpenPort());
    manager.SetFastReplies(true);
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        // ReadRegularParam turns the reply's data bytes into value; each of the three reads must
        // get the clean reply.
        ASSERT_TRUE(manager.ReadRegularParam(0x0102, 2, value)) << "transaction " << i;
        EXPECT_EQ(value, 0x1234);
        EXPECT_EQ(manager.RxBuffer(), kRegularReply);
    }
    // Three requests for three reads: no transaction was retried because leftover noise broke its
    // parse.
    EXPECT_EQ(Requests().size(), 3);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(FastReplies, IncompleteOrCorruptReplyStillEndsOnSilenceAndIsRetried)
{
    struct Case {
        const char* what;
        QByteArray bad;
    };
    // Each bad reply fails the fast check, so the wait ends on silence as it would without fast
    // detection, and the parser's rejection leads to a retry.
    const Case cases[] = {
        {"one byte short", kRegularReply.left(6)},
        {"another command", Hex("aa030102123455")},
        {"no trailer", Hex("aa0201021234aa")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        // A shared counter survives copies of the answering callable, so the first two requests
        // get the bad reply and the third the good one.
        auto sent = std::make_shared<int>(0);
        Answer(7, [sent, bad = c.bad](const QByteArray&) {
            return ScriptedDevice::Reply{{{0, (*sent)++ < 2 ? bad : kRegularReply}}};
        });
        ASSERT_TRUE(OpenPort());
        manager.SetFastReplies(true);

        int value = 0;
        EXPECT_TRUE(manager.ReadRegularParam(0x0102, 2, value));
        EXPECT_EQ(value, 0x1234);
        EXPECT_EQ(Requests().size(), 3); // two bad replies, then the good one
        EXPECT_TRUE(messages.Texts().isEmpty());

        // A device that never mends gets the usual three attempts and message.
        Answer(7, AnswerWith(c.bad));
        EXPECT_FALSE(manager.ReadRegularParam(0x0102, 2, value));
        EXPECT_EQ(Requests().size(), 3);
        EXPECT_EQ(messages.Texts(), QStringList{"error|Communication failure"});
        // Dropping the device and closing the port lets the next case start again from OpenPort.
        device.reset();
        manager.ClosePort();
    }
}

TEST_F(FastReplies, ModbusAndMeterRepliesEndAtTheirOwnEnd)
{
    ModbusRequest read;
    read.slave = 10;
    read.function = 3;
    read.countLow = 2;
    const QByteArray modbusReply = WithCrc(Hex("0a030212345678"));
    // The Modbus reply comes in two pieces; a stray byte follows each reply.
    Answer(8, [modbusReply](const QByteArray&) {
        // The reply splits after four bytes; the stray 00 follows the CRC and must stay out of
        // RxBuffer.
        return ScriptedDevice::Reply{{{0, modbusReply.left(4)}, {10, modbusReply.mid(4)}, {5, Hex("00")}}};
    });
    ASSERT_TRUE(OpenPort());
    manager.SetFastReplies(true);
    manager.modbusRequest = read;
    ASSERT_TRUE(manager.Transact(QStringLiteral("COMforModbusVesk")));
    EXPECT_EQ(manager.modbusReply.data, Hex("12345678"));
    EXPECT_EQ(manager.RxBuffer(), modbusReply);
    device.reset();

    const QByteArray reading = "-2.50000000E-03\r";
    // The reading ends with \r, which completes it; the \n sent after it is left out of both
    // RxBuffer and the reply text.
    Answer(9, [reading](const QByteArray&) { return ScriptedDevice::Reply{{{0, reading}, {5, "\n"}}}; });
    manager.meterCommand = ":fetch?";
    ASSERT_TRUE(manager.Transact(QStringLiteral("COMforKeithley2000")));
    EXPECT_EQ(manager.meterReply, QString::fromLatin1(reading));
    EXPECT_EQ(manager.RxBuffer(), reading);
}
