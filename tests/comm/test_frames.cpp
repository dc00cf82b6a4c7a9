// Frame builders and parsers of the device protocols, checked against frames worked out
// independently of this code (CRC-16/MODBUS computed bit by bit).
#include "CedarFrame.h"
#include "MeterFrame.h"
#include "ModbusFrame.h"
#include "RegularFrame.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
QByteArray Hex(const char* hex)
{
    // Unlike the parse tables below, which strip blanks first, this passes the text to fromHex
    // unchanged.
    return QByteArray::fromHex(hex);
}

// A well-formed Cedar reply (0xAA ... 0x55) with a correct CRC and complements.
QByteArray CedarReplyFrame(uint8_t command, uint8_t addrHigh, uint8_t addrLow, std::array<uint8_t, 4> data)
{
    return BuildCedarFrame(CedarRequest{command, addrHigh, addrLow, data});
}
} // namespace

// ---- Regular ----

TEST(RegularFrame, BuildsTheSevenByteRequest)
{
    // Seven bytes: 0xAA, the command, address high and low, data high and low, then 0x55, in the
    // order of the five fields given.
    EXPECT_EQ(BuildRegularFrame({1, 0x01, 0x02, 0x12, 0x34}), Hex("aa010102123455"));
    EXPECT_EQ(BuildRegularFrame({2, 0x00, 0xFF, 0x00, 0x00}), Hex("aa0200ff000055"));
}

// The first 0xAA...0x55 run of seven bytes is the frame. If its command differs from the
// request's, the reply is rejected even when a later frame would match. The data are high*256+low,
// so 12 34 gives 0x1234.
TEST(RegularFrame, ParsesRepliesByTheScanRule)
{
    struct Case {
        const char* name;
        const char* reply;
        uint8_t requestCommand;
        std::optional<uint16_t> data; // nullopt: rejected
    };
    const Case cases[] = {
        {"exact frame", "aa020110123455", 2, 0x1234},
        {"leading noise", "00aa020110123455", 2, 0x1234},
        {"two frames: the first is used", "aa0200001111 55 aa0200002222 55", 2, 0x1111},
        {"trailing noise", "aa020110123455ffff", 2, 0x1234},
        {"other command echoed", "aa030110123455", 2, std::nullopt},
        {"first frame echoes another command, second would match", "aa0300000000 55 aa0200001234 55", 2,
         std::nullopt},
        {"six bytes", "aa0201101234", 2, std::nullopt},
        {"no 0xAA..0x55 frame", "aa02011012345400", 2, std::nullopt},
        {"empty", "", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the command is set, and replies with any address are accepted, so the address is
        // not compared.
        RegularRequest request;
        request.command = c.requestCommand;
        RegularReply reply;
        const bool ok = ParseRegularFrame(QByteArray::fromHex(QByteArray(c.reply).replace(' ', "")), request, reply);
        EXPECT_EQ(ok, c.data.has_value());
        if (ok && c.data) {
            EXPECT_EQ(reply.dataHigh * 256 + reply.dataLow, *c.data);
        }
    }
}

// ---- Cedar ----

TEST(CedarFrame, BuildsTheTwentyByteRequestPerReleaseMode)
{
    // 0x3F800000 is the IEEE 754 single-precision 1.0.
    const CedarRequest writeOne{31, 0x00, 0x34, {0x3F, 0x80, 0x00, 0x00}}; // float 1.0 at address 52
    EXPECT_EQ(BuildCedarFrame(writeOne, CedarRequestFraming(QStringLiteral("Factory"), 0x12, 0x34)),
              Hex("aa1f00343f80000049f9e0ffcbc07fffffb60655"));
    // User and Test both replace the 0xAA header and 0x55 trailer with the two password bytes 0x12
    // and 0x34. The middle eighteen bytes are identical to the Factory frame.
    for (const char* mode : {"User", "Test"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(BuildCedarFrame(writeOne, CedarRequestFraming(QString::fromLatin1(mode), 0x12, 0x34)),
                  Hex("121f00343f80000049f9e0ffcbc07fffffb60634"));
    }
    // Mode names match case-sensitively: lowercase "user" falls back to the 0xAA/0x55 framing.
    const CedarFraming other = CedarRequestFraming(QStringLiteral("user"), 0x12, 0x34);
    EXPECT_EQ(other.header, 0xAA);
    EXPECT_EQ(other.trailer, 0x55);
}

TEST(CedarFrame, ParsesRepliesByTheScanAndEchoRules)
{
    const QByteArray readReply = CedarReplyFrame(12, 0x01, 0x02, {0x5A, 1, 2, 3});
    QByteArray badCrc = CedarReplyFrame(12, 0, 0, {0x11, 0, 0, 0});
    badCrc[8] = char(badCrc[8] ^ 0x01);
    badCrc[17] = char(~badCrc[8]); // complement still consistent, CRC wrong
    QByteArray badComplement = CedarReplyFrame(12, 0, 0, {0x11, 0, 0, 0});
    // Byte 12 is flipped without touching any other byte, so its complement check fails.
    badComplement[12] = char(badComplement[12] ^ 0x40);

    struct Case {
        const char* name;
        QByteArray reply;
        CedarRequest request;
        std::optional<uint8_t> data0; // nullopt: rejected
    };
    // These cases give the rules. Command 12 replies pass with any address and data. Writes (11,
    // 21) must echo the request's address and data. A candidate with a bad CRC is skipped and the
    // scan goes on, but a complement mismatch rejects the whole reply. Nineteen bytes are one
    // short of a frame.
    const Case cases[] = {
        {"read reply, any address and data", readReply, {12, 0x7F, 0x7F, {9, 9, 9, 9}}, 0x5A},
        {"leading noise", Hex("0055aa") + readReply, {12, 0, 0, {}}, 0x5A},
        {"write echoed", CedarReplyFrame(11, 0, 130, {0xAB, 0, 0, 0}), {11, 0, 130, {0xAB, 0, 0, 0}}, 0xAB},
        {"write with another data byte echoed", CedarReplyFrame(11, 0, 130, {0xAC, 0, 0, 0}),
         {11, 0, 130, {0xAB, 0, 0, 0}}, std::nullopt},
        {"word write with another address echoed", CedarReplyFrame(21, 0, 4, {1, 2, 0, 0}), {21, 0, 5, {1, 2, 0, 0}},
         std::nullopt},
        {"bad CRC candidate skipped, later frame used", badCrc + readReply, {12, 0, 0, {}}, 0x5A},
        {"complement mismatch fails before a later good frame", badComplement + readReply, {12, 0, 0, {}},
         std::nullopt},
        {"other command", CedarReplyFrame(22, 0, 0, {}), {12, 0, 0, {}}, std::nullopt},
        {"nineteen bytes", readReply.left(19), {12, 0, 0, {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CedarReply reply;
        const bool ok = ParseCedarFrame(c.reply, c.request, reply);
        EXPECT_EQ(ok, c.data0.has_value());
        if (ok && c.data0) {
            EXPECT_EQ(reply.data[0], *c.data0);
        }
    }
}

TEST(CedarFrame, KeepsTheReplysCrcBytes)
{
    // The CRC bytes are kept in the order received, 0x49 first, so the caller can show or compare
    // them.
    CedarReply reply;
    ASSERT_TRUE(ParseCedarFrame(Hex("aa1f00343f80000049f9e0ffcbc07fffffb60655"), {31, 0, 0x34, {0x3F, 0x80, 0, 0}},
                                reply));
    EXPECT_EQ(reply.crc[0], 0x49);
    EXPECT_EQ(reply.crc[1], 0xF9);
}

// ---- Modbus ----

TEST(ModbusFrame, BuildsReadAndWriteRequestsAndKeepsTheirCrc)
{
    // BuildModbusFrame takes the request by reference and stores the CRC it computes: readCrc for
    // the function 3 frame and writeCrc for function 6.
    ModbusRequest request;
    request.slave = 10;
    request.function = 3;
    request.startHigh = 0x04;
    request.startLow = 0x02;
    request.countLow = 1;
    request.regHigh = 0x77; // not used by a read
    // A read frame is slave, function, the start register high and low, the count high and low (0
    // and 1), then the CRC. regHigh 0x77 appears nowhere in it.
    EXPECT_EQ(BuildModbusFrame(request), Hex("0a030402000125 81"));
    EXPECT_EQ(request.readCrc, (std::array<uint8_t, 2>{0x25, 0x81}));

    request.slave = 7;
    request.function = 6;
    request.regHigh = 0x00;
    request.regLow = 0x10;
    request.valueHigh = 0x12;
    request.valueLow = 0x34;
    // A write frame is slave, function, register high and low, value high and low, then the CRC.
    EXPECT_EQ(BuildModbusFrame(request), Hex("07060010123485 1e"));
    EXPECT_EQ(request.writeCrc, (std::array<uint8_t, 2>{0x85, 0x1E}));
    EXPECT_EQ(request.readCrc, (std::array<uint8_t, 2>{0x25, 0x81})); // the last read's, unchanged
}

TEST(ModbusFrame, ParsesRepliesAndRejectsTheRest)
{
    struct Case {
        const char* name;
        const char* reply;
        uint8_t countLow;
        bool accepted;
    };
    // The count byte is taken as a register count, not a byte count. For countLow 1 a read reply
    // is 3+2+2 = 7 bytes with count byte 1, so a count of 2 or an eighth byte is rejected.
    // Function 4 is read like function 3. A function 6 echo is accepted on its length and CRC
    // alone.
    const Case cases[] = {
        {"one-register read", "0a03011234e0f2", 1, true},
        {"count byte is 2 for a one-register request", "0a0302123410f2", 1, false},
        {"two registers", "0a0402 0001fffe 58f4", 2, true},
        {"exception reply", "0a8302b133", 1, false},
        {"function 16 or more", "0a100001000211 73", 1, false},
        {"write echo, any middle bytes", "0a06deadbeef1354", 1, true},
        {"bad CRC", "0a06deadbeef1355", 1, false},
        {"five bytes", "0a03011234", 1, false},
        {"read reply with an extra byte", "0a03011234 00 e0f2", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModbusRequest request;
        request.countLow = c.countLow;
        ModbusReply reply;
        EXPECT_EQ(ParseModbusFrame(QByteArray::fromHex(QByteArray(c.reply).replace(' ', "")), request, reply),
                  c.accepted);
    }
}

TEST(ModbusFrame, FillsReadDataAndWriteEcho)
{
    ModbusRequest request;
    request.countLow = 2;
    ModbusReply reply;
    // The same reply object is filled twice: data for the function 4 read, then echo for the
    // function 6 reply.
    ASSERT_TRUE(ParseModbusFrame(Hex("0a04020001fffe58f4"), request, reply));
    EXPECT_EQ(reply.slave, 10);
    EXPECT_EQ(reply.function, 4);
    EXPECT_EQ(reply.count, 2);
    // data holds count*2 bytes, here 2 registers as 4 bytes.
    EXPECT_EQ(reply.data, Hex("0001fffe"));
    ASSERT_TRUE(ParseModbusFrame(Hex("0a06deadbeef1354"), request, reply));
    // echo holds the four bytes between the function byte and the CRC, whatever they are.
    EXPECT_EQ(reply.echo, (std::array<uint8_t, 4>{0xDE, 0xAD, 0xBE, 0xEF}));
}

// ---- Multimeter ----

TEST(MeterFrame, RequestIsCrLfAndTheCommand)
{
    EXPECT_EQ(BuildMeterFrame(":fetch?"), QByteArray("\r\n:fetch?"));
    // Two bytes of CR LF plus the seven of the command.
    EXPECT_EQ(BuildMeterFrame(":fetch?").size(), 9);
}

TEST(MeterFrame, FindsTheReadingAndItsValue)
{
    struct Case {
        const char* name;
        QByteArray reply;
        std::optional<double> value; // nullopt: rejected
    };
    // A reading is 16 bytes: sign, digit, point, eight digits, E, exponent sign, two digits and
    // CR.
    const QByteArray reading("+1.23456789E+00\r");
    // The mantissa is cut to five decimals, not rounded: 1.23456789 gives 1.23456, not 1.23457.
    // The result is always positive: -2.50000E-03 gives 0.0025. Replies of 16 to 31 bytes with the
    // reading first, or after one extra leading byte, are accepted. A 32-byte reply is rejected.
    const Case cases[] = {
        {"16-byte reading, five decimals used", reading, 1.23456},
        {"one extra leading byte", "\n" + reading, 1.23456},
        {"negative reading gives a positive value", "-2.50000000E-03\r", 0.0025},
        {"positive exponent", "+4.99990000E+02\r", 499.99},
        {"trailing line feed", reading + "\n", 1.23456},
        {"31 bytes with the reading first", reading + QByteArray(15, 'x'), 1.23456},
        {"15 bytes", reading.left(15), std::nullopt},
        {"32 bytes: two readings", reading + reading, std::nullopt},
        {"no CR at the end of the reading", "+1.23456789E+00\n", std::nullopt},
        {"no exponent sign", "+1.23456789E000\r", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Primed with text, so the check below proves that a reply too short for a reading clears
        // it.
        QString text = QStringLiteral("stale");
        const bool ok = ParseMeterReply(c.reply, text);
        EXPECT_EQ(ok, c.value.has_value());
        if (ok && c.value) {
            EXPECT_DOUBLE_EQ(MeterReadingValue(text), *c.value);
        }
        // Only replies shorter than a reading are checked. Longer rejected replies make no promise
        // about the text.
        if (!ok && c.reply.size() < kMeterReadingSize) {
            EXPECT_TRUE(text.isEmpty());
        }
    }
}
