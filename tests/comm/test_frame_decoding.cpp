// What the line traffic says of each frame: tables of real frames per protocol, each with
// the summary and the events the technician reads. Requests and good replies are built by
// the frame builders checked in test_frames.cpp; the faults are made by hand.
#include "CedarFrame.h"
#include "Crc16.h"
#include "FrameDecoding.h"
#include "Language.h"
#include "ModbusFrame.h"

#include <gtest/gtest.h>

namespace {

// Blanks are removed before decoding so the tables below can space the bytes by field.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// The 16-bit address is split high byte first, so address 164 gives 0x00 and 0xA4. The
// one-argument BuildCedarFrame is used, so the result is a frame the decoder reports as "CRC ok,
// complement ok".
QByteArray Cedar(uint8_t command, uint16_t address, std::array<uint8_t, 4> data)
{
    return BuildCedarFrame(
        CedarRequest{command, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), data});
}

// The frame with byte `at` changed and, when `keepComplement`, its complement byte with it:
// only the CRC is then wrong.
QByteArray Spoiled(QByteArray frame, int at, bool keepComplement)
{
    // XOR with 0x01 flips the lowest bit, so the byte is always changed whatever its value.
    frame[at] = static_cast<char>(frame[at] ^ 0x01);
    // The byte nine places later is written as the bitwise complement of the changed byte, so the
    // complement check still passes and only the CRC fails. For example, at 8 rewrites byte 17.
    // Without it, as in the "bad complement" case at 12, the complement check fails as well.
    if (keepComplement)
        frame[at + 9] = static_cast<char>(~frame[at]);
    return frame;
}

QByteArray WithCrc(const char* hex)
{
    QByteArray frame = Hex(hex);
    // The CRC is appended low byte first, the order the Modbus replies below carry it.
    const uint16_t crc = Crc16(frame, 0, static_cast<int>(frame.size() - 1));
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

// One decoding case. An empty summary means no frame was found in the bytes.
struct Case {
    const char* name;
    QByteArray frame;
    QByteArray request; // empty: the frame is a request
    const char* summary;
    // The expected events joined with "; ", or empty when the decoder reports none.
    const char* events;
};

// Every case is decoded with its own request and compared on both the summary and the joined
// events. EXPECT rather than ASSERT keeps the loop going after a failure, and SCOPED_TRACE names
// the case that failed.
void Check(FrameDecoding (*decode)(const QByteArray&, const QByteArray&), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameDecoding decoding = decode(c.frame, c.request);
        EXPECT_EQ(decoding.summary, QString::fromUtf8(c.summary));
        EXPECT_EQ(decoding.events.join(QStringLiteral("; ")), QString::fromUtf8(c.events));
    }
}

class FrameDecodingTest : public ::testing::Test {
protected:
    // The decoders word their texts by g_strLanguage, so it is fixed to English for the expected
    // strings. TearDown clears it so the global does not carry into other tests.
    void SetUp() override { g_strLanguage = QStringLiteral("English"); }
    void TearDown() override { g_strLanguage.clear(); }
};

} // namespace

TEST_F(FrameDecodingTest, Regular)
{
    // The request the replies answer: command 2 at address 0x0110 with zero data. The "wrong echo"
    // case is judged against its command.
    const QByteArray read = Hex("aa 02 01 10 00 00 55");
    // Trailing bytes are counted as noise only after a frame is found. Bytes with no 0xAA start
    // give "No frame" rather than an incomplete frame, while a started frame one byte short of
    // seven gives "6 of 7".
    Check(DecodeRegularFrame,
          {
              {"write request",
               Hex("aa 01 01 02 12 34 55"),
               {},
               "command 1, address 258 (0x0102), data 0x1234 (4660)",
               ""},
              {"read reply", Hex("aa 02 01 10 12 34 55"), read, "command 2, address 272 (0x0110), data 0x1234 (4660)",
               ""},
              {"noise before", Hex("01 02 03 aa 02 01 10 12 34 55"), read,
               "command 2, address 272 (0x0110), data 0x1234 (4660)", "Noise: 3 bytes before the frame"},
              {"wrong echo", Hex("aa 03 01 10 12 34 55"), read, "command 3, address 272 (0x0110), data 0x1234 (4660)",
               "Wrong echo: command 3, request 2"},
              {"cut short", Hex("aa 02 01 10 12 34"), read, "", "Incomplete frame: 6 of 7 bytes"},
              {"no frame", Hex("01 02 03 04 05 06 07 08"), read, "", "No frame in the bytes"},
          });
}

TEST_F(FrameDecodingTest, Cedar)
{
    // readWord is the zero-data request. wordTen is a reply with the same command and address
    // carrying 10 in its first two data bytes, shown as value 0x000A (10).
    const QByteArray readWord = Cedar(22, 164, {});
    const QByteArray wordTen = Cedar(22, 164, {0x00, 0x0A, 0, 0});
    const QByteArray writeWord = Cedar(21, 58, {0x00, 0x0A, 0, 0});
    // The first two frames are the Factory and User framings checked in test_frames.cpp. In the
    // User framing 0x12 and 0x34 take the places of 0xAA and 0x55, and they show as "password 12
    // 34". The value's width follows the command: one byte for 12, two for 22, four with the float
    // reading for 31. Commands 32 and 91 list their raw data. "cut short" keeps 9 of the 20 bytes
    // of a Cedar frame.
    Check(DecodeCedarFrame,
          {
              {"float write in the Factory mode",
               Hex("aa1f00343f80000049f9e0ffcbc07fffffb60655"),
               {},
               "command 31, address 52 (0x0034), value 0x3F800000 (1065353216; float 1), CRC ok, complement ok",
               ""},
              {"password bytes of the User mode",
               Hex("121f00343f80000049f9e0ffcbc07fffffb60634"),
               {},
               "command 31, address 52 (0x0034), value 0x3F800000 (1065353216; float 1), CRC ok, complement ok, "
               "password 12 34",
               ""},
              {"word read, as the transaction reads it", wordTen, readWord,
               "command 22, address 164 (0x00A4), value 0x000A (10), CRC ok, complement ok", ""},
              {"byte read", Cedar(12, 125, {0x20, 0, 0, 0}), Cedar(12, 125, {}),
               "command 12, address 125 (0x007D), value 0x20 (32), CRC ok, complement ok", ""},
              {"read request: its data are the previous request's",
               Cedar(32, 52, {1, 2, 3, 4}),
               {},
               "command 32, address 52 (0x0034), data 01 02 03 04, CRC ok, complement ok",
               ""},
              {"commit",
               Cedar(91, 0, {}),
               {},
               "command 91, address 0 (0x0000), data 00 00 00 00, CRC ok, complement ok",
               ""},
              {"bad CRC", Spoiled(wordTen, 8, true), readWord,
               "command 22, address 164 (0x00A4), value 0x000A (10), complement ok",
               "CRC mismatch: received 3C 1A, computed 3D 1A"},
              {"bad complement", Spoiled(wordTen, 12, false), readWord,
               "command 22, address 164 (0x00A4), value 0x000A (10), CRC ok", "Complement mismatch at byte 12"},
              {"wrong command echoed", Cedar(12, 164, {0x00, 0x0A, 0, 0}), readWord,
               "command 12, address 164 (0x00A4), value 0x000A (10), CRC ok, complement ok",
               "Wrong echo: command 12, request 22"},
              {"write echoed with other data", Cedar(21, 58, {0x00, 0x0B, 0, 0}), writeWord,
               "command 21, address 58 (0x003A), value 0x000B (11), CRC ok, complement ok",
               "Wrong echo: address or data differ from the request"},
              {"noise before and after", Hex("0102") + wordTen + Hex("03"), readWord,
               "command 22, address 164 (0x00A4), value 0x000A (10), CRC ok, complement ok",
               "Noise: 2 bytes before the frame; 1 bytes after the frame"},
              {"cut short", wordTen.left(9), readWord, "", "Incomplete frame: 9 of 20 bytes"},
          });
}

TEST_F(FrameDecodingTest, Modbus)
{
    // Per the summaries below, a read of 2 registers starting at register 9 of slave 10, and a
    // function 6 write of 0xAA to register 0x0201.
    ModbusRequest readFields{10, 3, 0, 0, 0, 0, 0, 9, 0, 2};
    const QByteArray read = BuildModbusFrame(readFields);
    ModbusRequest writeFields{10, 6, 0x02, 0x01, 0x00, 0xAA};
    const QByteArray write = BuildModbusFrame(writeFields);
    // A good read reply whose last byte, the high CRC byte, is then inverted. Only the CRC is
    // wrong, so "CRC ok" drops from the summary.
    QByteArray badCrc = WithCrc("0a 03 02 00 01 00 02");
    badCrc[badCrc.size() - 1] = static_cast<char>(badCrc.back() ^ 0xFF);
    // In the exception case, 131 is function 3 with its high bit set, reported with code 2. "cut
    // short" expects 9 bytes because a 2-register read reply is 3 header bytes, 4 data bytes and 2
    // CRC bytes.
    Check(
        DecodeModbusFrame,
        {
            {"read request", read, {}, "slave 10, function 3, register 9 (0x0009), count 2, CRC ok", ""},
            {"write request", write, {}, "slave 10, function 6, register 513 (0x0201), value 0x00AA (170), CRC ok", ""},
            {"read reply (count of registers)", WithCrc("0a 03 02 00 01 00 02"), read,
             "slave 10, function 3, count 2, values 0x0001 0x0002, CRC ok", ""},
            {"write reply", write, write, "slave 10, function 6, register 513 (0x0201), value 0x00AA, CRC ok", ""},
            {"bad CRC", badCrc, read, "slave 10, function 3, count 2, values 0x0001 0x0002",
             "CRC mismatch: received 18 0D, computed 18 F2"},
            {"exception", WithCrc("0a 83 02"), read, "slave 10, function 131, CRC ok",
             "Exception reply: function 3, code 2"},
            {"other function echoed", WithCrc("0a 04 02 00 01 00 02"), read,
             "slave 10, function 4, count 2, values 0x0001 0x0002, CRC ok",
             "Wrong echo: slave 10 function 4, request slave 10 function 3"},
            {"fewer registers", WithCrc("0a 03 01 00 01"), read, "slave 10, function 3, count 1, values 0x0001, CRC ok",
             "Register count 1, request 2"},
            {"write echoed with another value", WithCrc("0a 06 02 01 00 AB"), write,
             "slave 10, function 6, register 513 (0x0201), value 0x00AB, CRC ok",
             "Wrong echo: register or value differ from the request"},
            {"cut short", Hex("0a 03 02"), read, "", "Incomplete frame: 3 of 9 bytes"},
        });
}

TEST_F(FrameDecodingTest, Meter)
{
    // The summary shows the CR and LF as visible escapes. The reading's value keeps five decimals,
    // as checked in test_frames.cpp.
    const QByteArray fetch("\r\n:fetch?");
    Check(DecodeMeterFrame, {
                                {"request", fetch, {}, "\\r\\n:fetch?", ""},
                                {"reading", "+1.23456789E+00\r", fetch, "+1.23456789E+00\\r = 1.23456", ""},
                                {"no reading", "ERROR\r", fetch, "ERROR\\r", "No reading in the reply"},
                            });
}

TEST_F(FrameDecodingTest, ChineseTexts)
{
    // Set for this test only. TearDown clears it again, and the event text uses full-width
    // punctuation.
    g_strLanguage = QStringLiteral("Chinese");
    const FrameDecoding decoding = DecodeRegularFrame(Hex("aa 03 01 10 12 34 55"), Hex("aa 02 01 10 00 00 55"));
    EXPECT_EQ(decoding.summary, QStringLiteral("命令 3, 地址 272 (0x0110), 数据 0x1234 (4660)"));
    EXPECT_EQ(decoding.events, QStringList{QStringLiteral("回送错误：命令 3，请求为 2")});
}
