/*
 * Feeds hand-built byte sequences into a DeviceEngine for each personality (Regular, Cedar, Modbus
 * and meter) and checks the exact bytes it plans to send back. Receive returns one ReplyPlan per
 * completed request, holding the reply bytes plus the delay, gaps, hang-up or chatter asked for by
 * the fault in force. The helpers join the replies and compare them as hex, so a mismatch shows
 * byte by byte. SetFault can refuse a fault for a given personality, and LineTiming turns a plan
 * into send times. A miniature family shows its hook's memory and answers taking precedence over
 * generic register access.
 */
#include "CedarPersonality.h"
#include "Crc16.h"
#include "DeviceEngine.h"
#include "LineTiming.h"
#include "MeterPersonality.h"
#include "ModbusPersonality.h"
#include "RegularPersonality.h"
#include "HandBuiltCedarFrame.h"

#include <gtest/gtest.h>

#include <vector>

// Frames are built here from their layout and the CRC alone, not with the simulator's own
// builders, so a layout mistake in the simulator cannot cancel itself out.
namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces inside the literals
// only group bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A Cedar frame repeats bytes 1 to 9 inverted at 10 to 18, and each pair must be exact
// complements. The frame therefore needs at least 19 bytes.
bool CedarComplementsMatch(const QByteArray& frame)
{
    for (int i = 1; i <= 9; ++i) {
        if (frame[i] != char(~frame[i + 9]))
            return false;
    }
    return true;
}

// The CRC covers bytes 1 to 7 (command, two address bytes, four data bytes) and is stored low byte
// first in bytes 8 and 9.
bool CedarCrcMatches(const QByteArray& frame)
{
    return Crc16(frame, 1, 7) == (uint8_t(frame[8]) | uint8_t(frame[9]) << 8);
}

// Appends the CRC of every byte so far, low byte first, as Modbus frames carry it.
QByteArray WithCrc(QByteArray bytes)
{
    const uint16_t crc = Crc16(bytes, 0, int(bytes.size()) - 1);
    bytes.append(char(crc & 0xFF));
    bytes.append(char(crc >> 8));
    return bytes;
}

// A Modbus CRC run over an intact frame including its own low-byte-first CRC comes out zero, so no
// separate field comparison is needed.
bool ModbusCrcMatches(const QByteArray& frame)
{
    return Crc16(frame, 0, int(frame.size()) - 1) == 0;
}

// Everything the device sends back for these bytes (all requests they complete).
QByteArray Replies(DeviceEngine& engine, const QByteArray& bytes)
{
    QByteArray replies;
    for (const ReplyPlan& plan : engine.Receive(bytes))
        replies += plan.reply;
    return replies;
}

struct Step {
    const char* what;
    QByteArray request;
    QByteArray reply;
};

// The steps share one engine, so a write in one step is what a later read returns. Each failure is
// labelled with step.what.
void RunSteps(DeviceEngine& engine, const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        EXPECT_EQ(Replies(engine, step.request).toHex(' '), step.reply.toHex(' ')) << step.what;
}

} // namespace

TEST(DevsimRegular, AnswersReadsWritesAndResynchronises)
{
    DeviceEngine engine(std::make_unique<RegularPersonality>());
    // Regular frames are seven bytes: 0xAA, command, two address bytes, two data bytes, 0x55.
    // Command 2 answers the stored word and ignores the request's data (9999 reads back 0000).
    // Writes and other commands come back as sent. Bytes before 0xAA are skipped, and a wrong
    // trailer gets no reply without blocking the next frame.
    RunSteps(engine, {
        {"write is echoed", Hex("aa010010123455"), Hex("aa010010123455")},
        {"read returns the written word", Hex("aa020010000055"), Hex("aa020010123455")},
        {"unwritten register reads 0", Hex("aa0200119999 55"), Hex("aa020011000055")},
        {"other commands are acknowledged", Hex("aa0d01ff000055"), Hex("aa0d01ff000055")},
        {"noise before a request is skipped", Hex("0013ffaa020010000055"), Hex("aa020010123455")},
        {"a frame without its trailer is ignored", Hex("aa020010000056"), {}},
        {"the next good frame is answered", Hex("aa020010000055"), Hex("aa020010123455")},
    });
    EXPECT_FALSE(engine.HasPartialRequest());
    // Three bytes stay buffered as a partial request, and the next Receive completes it.
    Replies(engine, Hex("aa0200"));
    EXPECT_TRUE(engine.HasPartialRequest());
    EXPECT_EQ(Replies(engine, Hex("10000055")), Hex("aa020010123455")) << "a request split over two reads";
}

TEST(DevsimCedar, ByteAddressedMemoryThroughAllAccessWidths)
{
    DeviceEngine engine(std::make_unique<CedarPersonality>());
    // Commands 11/12, 21/22 and 31/32 write and read a byte, a word and a dword. Values sit at the
    // most significant end of the four data bytes: byte 0x5A travels as 0x5A000000. The word
    // 0x1234 at 0x40 leaves 0x34 at 0x41, so memory is most significant byte first. A dword read
    // ignores its request data, and a byte-write echo returns all four data bytes unchanged.
    RunSteps(engine, {
        {"byte write echoes", HandBuiltCedarFrame(11, 130, 0x5A000000), HandBuiltCedarFrame(11, 130, 0x5A000000)},
        {"byte read in data byte 0", HandBuiltCedarFrame(12, 130, 0), HandBuiltCedarFrame(12, 130, 0x5A000000)},
        {"word write echoes", HandBuiltCedarFrame(21, 0x40, 0x12340000), HandBuiltCedarFrame(21, 0x40, 0x12340000)},
        {"word read", HandBuiltCedarFrame(22, 0x40, 0), HandBuiltCedarFrame(22, 0x40, 0x12340000)},
        {"low byte of the word at the next address", HandBuiltCedarFrame(12, 0x41, 0), HandBuiltCedarFrame(12, 0x41, 0x34000000)},
        {"float 1.0 write echoes", HandBuiltCedarFrame(31, 52, 0x3F800000), HandBuiltCedarFrame(31, 52, 0x3F800000)},
        {"dword read", HandBuiltCedarFrame(32, 52, 0xFFFFFFFF), HandBuiltCedarFrame(32, 52, 0x3F800000)},
        {"write echo keeps every data byte", HandBuiltCedarFrame(11, 7, 0x01020304), HandBuiltCedarFrame(11, 7, 0x01020304)},
        {"probe", HandBuiltCedarFrame(0, 0, 0), HandBuiltCedarFrame(0, 0, 0)},
        {"commit acknowledged", HandBuiltCedarFrame(91, 0, 0), HandBuiltCedarFrame(91, 0, 0)},
    });
    // The request edge case of the program side: command 31, address 52, float 1.0.
    EXPECT_EQ(HandBuiltCedarFrame(31, 52, 0x3F800000).mid(1, 7), Hex("1f00343f800000"));
}

TEST(DevsimCedar, RequestFramingFollowsReleaseModeRepliesAlwaysAa55)
{
    struct Case {
        ReleaseMode mode;
        uint8_t header;
        uint8_t trailer;
        bool answered;
    };
    // The personality is built with mode plus the pair 0x5A/0xA5. Factory mode answers only
    // AA...55 framing, while User and Test answer the configured pair, and one wrong byte (Test
    // with 5A...55) gets no reply. Every answer is compared with a default-framed frame, so
    // replies carry AA and 55 whatever framing the request used.
    const Case cases[] = {
        {ReleaseMode::Factory, 0xAA, 0x55, true},  {ReleaseMode::Factory, 0x5A, 0xA5, false},
        {ReleaseMode::User, 0x5A, 0xA5, true},     {ReleaseMode::User, 0xAA, 0x55, false},
        {ReleaseMode::Test, 0x5A, 0xA5, true},     {ReleaseMode::Test, 0x5A, 0x55, false},
    };
    for (const Case& c : cases) {
        DeviceEngine engine(std::make_unique<CedarPersonality>(c.mode, 0x5A, 0xA5));
        const QByteArray reply = Replies(engine, HandBuiltCedarFrame(22, 0x10, 0, c.header, c.trailer));
        SCOPED_TRACE(CedarPersonality::ReleaseModeName(c.mode).toStdString() + " " + std::to_string(c.header));
        EXPECT_EQ(reply, c.answered ? HandBuiltCedarFrame(22, 0x10, 0) : QByteArray());
    }
}

TEST(DevsimCedar, DamagedRequestsAreIgnored)
{
    DeviceEngine engine(std::make_unique<CedarPersonality>());
    QByteArray badCrc = HandBuiltCedarFrame(22, 0x10, 0);
    // Flipping bit 0 of the CRC low byte and rewriting its inverted copy at 17 keeps the
    // complements consistent, so only the CRC check can reject this frame.
    badCrc[8] = char(badCrc[8] ^ 0x01);
    badCrc[17] = char(~badCrc[8]);  // complement consistent, CRC wrong
    QByteArray badComplement = HandBuiltCedarFrame(22, 0x10, 0);
    // Byte 12 is the inverted copy of byte 3. Changing only it breaks the complement check while
    // the CRC over bytes 1 to 7 stays right.
    badComplement[12] = char(badComplement[12] ^ 0x01);
    EXPECT_TRUE(Replies(engine, badCrc).isEmpty());
    EXPECT_TRUE(Replies(engine, badComplement).isEmpty());
    // The same good frame after two rejected ones shows that rejection leaves nothing buffered to
    // spoil it.
    EXPECT_EQ(Replies(engine, HandBuiltCedarFrame(22, 0x10, 0)), HandBuiltCedarFrame(22, 0x10, 0)) << "a good request after them";
}

TEST(DevsimModbus, RegisterCountRepliesWritesAndExceptions)
{
    DeviceEngine engine(std::make_unique<ModbusPersonality>(10));
    // Slave 10 (0x0a) with requests of slave, function, 16-bit address, 16-bit value or count, and
    // CRC. In read replies the byte after the function is the register count, not a byte count:
    // count 2 gives 02 and two words. Errors answer function | 0x80 with a code: 01 unknown
    // function, 03 count 0, 02 when 0xFFFF plus 2 registers runs past the end. Slave 0 writes are
    // carried out but not answered.
    RunSteps(engine, {
        {"write echoes the request", WithCrc(Hex("0a0604020007")), WithCrc(Hex("0a0604020007"))},
        {"read answers N registers, N = count", WithCrc(Hex("0a0304020002")), WithCrc(Hex("0a03020007 0000"))},
        {"function 4 reads the same memory", WithCrc(Hex("0a0404020001")), WithCrc(Hex("0a04010007"))},
        {"another slave's request is ignored", WithCrc(Hex("070304020001")), {}},
        {"broadcast write is silent", WithCrc(Hex("000604031234")), {}},
        {"and carried out", WithCrc(Hex("0a0304030001")), WithCrc(Hex("0a03011234"))},
        {"unknown function", WithCrc(Hex("0a1004020001")), WithCrc(Hex("0a9001"))},
        {"count 0", WithCrc(Hex("0a0304020000")), WithCrc(Hex("0a8303"))},
        {"past the last register", WithCrc(Hex("0a03ffff0002")), WithCrc(Hex("0a8302"))},
        {"bad CRC ignored", Hex("0a030402000100 00"), {}},
    });
}

TEST(DevsimMeter, FetchAnswersSixteenByteReading)
{
    struct Case {
        double value;
        const char* reading;
    };
    // A reading is a sign, one digit, a point, eight decimals, E, a signed two-digit exponent and
    // CR, 16 bytes in all. 1e200 clamps to 9.9E+37 with its sign kept, and 1e-200 reads as zero.
    const Case cases[] = {
        {1.23456789, "+1.23456789E+00\r"}, {-0.0012345, "-1.23450000E-03\r"}, {0.0, "+0.00000000E+00\r"},
        {1e200, "+9.90000000E+37\r"},      {-1e200, "-9.90000000E+37\r"},   {1e-200, "+0.00000000E+00\r"},
    };
    for (const Case& c : cases) {
        DeviceEngine engine(std::make_unique<MeterPersonality>());
        ASSERT_TRUE(engine.PersonalityAs<MeterPersonality>()->SetReading(c.value));
        EXPECT_EQ(Replies(engine, QByteArray("\r\n:fetch?")), QByteArray(c.reading)) << c.value;
    }
    DeviceEngine engine(std::make_unique<MeterPersonality>());
    // Infinity is refused by SetReading itself.
    EXPECT_FALSE(engine.PersonalityAs<MeterPersonality>()->SetReading(std::numeric_limits<double>::infinity()));
    // Commands other than the fetch query are taken in silently.
    EXPECT_TRUE(Replies(engine, QByteArray("*RST\r\n:conf:volt:dc\n")).isEmpty());
    EXPECT_TRUE(Replies(engine, QByteArray("\r\n:FE")).isEmpty());
    // The query split over two Receive calls, with mixed case, is answered once its end arrives.
    EXPECT_EQ(Replies(engine, QByteArray("TCH?")).size(), MeterPersonality::kReadingLength) << "split, upper case";
    EXPECT_TRUE(Replies(engine, QByteArray("\r\n:read?")).isEmpty());
}

TEST(DevsimFaults, EachFaultSpoilsTheReplyAsNamed)
{
    const QByteArray request = HandBuiltCedarFrame(22, 0x10, 0);
    const QByteArray clean = HandBuiltCedarFrame(22, 0x10, 0);
    struct Case {
        Fault fault;
        int parameter;
        std::function<void(const ReplyPlan&)> check;
    };
    // The parameter is the fault's number: ms of delay for late, noise bytes for noise, and ms
    // between bytes for gaps and chatter. Wrong-echo changes the command byte yet recomputes CRC
    // and complements. Noise bytes never include 0xAA, so they cannot pass for a header.
    const Case cases[] = {
        {Fault::NoReply, 0, [](const ReplyPlan& p) { EXPECT_TRUE(p.reply.isEmpty()); EXPECT_FALSE(p.hangUp); }},
        {Fault::LateReply, 700, [&](const ReplyPlan& p) { EXPECT_EQ(p.reply, clean); EXPECT_EQ(p.delayMs, 700); }},
        {Fault::BadChecksum, 0,
         [](const ReplyPlan& p) { EXPECT_FALSE(CedarCrcMatches(p.reply)); EXPECT_TRUE(CedarComplementsMatch(p.reply)); }},
        {Fault::BadComplement, 0,
         [](const ReplyPlan& p) { EXPECT_TRUE(CedarCrcMatches(p.reply)); EXPECT_FALSE(CedarComplementsMatch(p.reply)); }},
        {Fault::WrongEcho, 0,
         [](const ReplyPlan& p) {
             EXPECT_NE(p.reply[1], char(22));
             EXPECT_TRUE(CedarCrcMatches(p.reply));
             EXPECT_TRUE(CedarComplementsMatch(p.reply));
         }},
        {Fault::LeadingNoise, 3,
         [&](const ReplyPlan& p) {
             EXPECT_EQ(p.reply.mid(3), clean);
             EXPECT_FALSE(p.reply.left(3).contains(char(0xAA)));
         }},
        {Fault::ByteGaps, 45, [&](const ReplyPlan& p) { EXPECT_EQ(p.reply, clean); EXPECT_EQ(p.gapMs, 45); }},
        {Fault::HangUp, 0, [](const ReplyPlan& p) { EXPECT_TRUE(p.reply.isEmpty()); EXPECT_TRUE(p.hangUp); }},
        {Fault::Chatter, 15,
         [](const ReplyPlan& p) {
             EXPECT_TRUE(p.reply.isEmpty());
             EXPECT_TRUE(p.chatter);
             EXPECT_EQ(p.gapMs, 15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(InfoOf(c.fault).name).toStdString());
        DeviceEngine engine(std::make_unique<CedarPersonality>());
        QString error;
        // Fields are fault, parameter and times. Times 0 keeps the fault until it is changed, as
        // the later tests show.
        ASSERT_TRUE(engine.SetFault({c.fault, c.parameter, 0}, &error)) << error.toStdString();
        const std::vector<ReplyPlan> plans = engine.Receive(request);
        // Even faults that send nothing still yield exactly one plan for the one request.
        ASSERT_EQ(plans.size(), 1u);
        c.check(plans[0]);
    }
}

TEST(DevsimFaults, CountedFaultEndsAndModbusDamageKeepsOrBreaksCrc)
{
    DeviceEngine engine(std::make_unique<ModbusPersonality>(7));
    QString error;
    const QByteArray read = WithCrc(Hex("070300000001"));
    // Times 2 spoils two replies, and then the engine drops back to Fault::None by itself.
    ASSERT_TRUE(engine.SetFault({Fault::WrongEcho, 0, 2}, &error));
    for (int i = 0; i < 2; ++i) {
        const QByteArray reply = Replies(engine, read);
        // The function byte differs from 3, yet the CRC was recomputed, so only the echo check
        // would catch it.
        EXPECT_NE(reply[1], char(3));
        EXPECT_TRUE(ModbusCrcMatches(reply));
    }
    EXPECT_EQ(Replies(engine, read), WithCrc(Hex("0703010000"))) << "the third reply is clean";
    EXPECT_EQ(engine.CurrentFault().fault, Fault::None);

    // Times 0: every reply keeps a wrong CRC until the fault is replaced.
    ASSERT_TRUE(engine.SetFault({Fault::BadChecksum, 0, 0}, &error));
    EXPECT_FALSE(ModbusCrcMatches(Replies(engine, read)));
    EXPECT_FALSE(ModbusCrcMatches(Replies(engine, read))) << "until changed";
}

TEST(DevsimFaults, ChatterLastsUntilTheNextRequestOrAChangeOfFault)
{
    DeviceEngine engine(std::make_unique<RegularPersonality>());
    const QByteArray read = Hex("aa020010000055");
    QString error;
    // Chatter for 10 ms, used once. The first request starts a stream of chatter with no reply
    // bytes.
    ASSERT_TRUE(engine.SetFault({Fault::Chatter, 10, 1}, &error));
    EXPECT_TRUE(engine.Receive(read).at(0).chatter);
    EXPECT_TRUE(engine.IsChattering());
    // The next request stops the chatter and, the single use being spent, gets a normal reply.
    EXPECT_EQ(Replies(engine, read), read) << "the next request ends it and, the fault spent, is answered";
    EXPECT_FALSE(engine.IsChattering());

    ASSERT_TRUE(engine.SetFault({Fault::Chatter, 10, 0}, &error));
    EXPECT_TRUE(engine.Receive(read).at(0).chatter);
    EXPECT_TRUE(engine.Receive(read).at(0).chatter) << "chattered over again while the fault lasts";
    EXPECT_TRUE(engine.IsChattering());
    // An empty fault ends chatter at once.
    ASSERT_TRUE(engine.SetFault({}, &error));
    EXPECT_FALSE(engine.IsChattering());

    EXPECT_FALSE(engine.SetFault({Fault::Chatter, 30, 0}, &error)) << "30 ms of silence would end a reply";
}

TEST(DevsimFaults, RefusesDamageTheProtocolHasNoPlaceFor)
{
    struct Case {
        std::unique_ptr<DevicePersonality> (*make)();
        Fault fault;
        const char* error;
    };
    // Each refused fault needs a field the protocol lacks. For example, Regular frames have no CRC
    // or complement to spoil, and meter replies have no command to echo wrongly.
    const Case cases[] = {
        {[]() -> std::unique_ptr<DevicePersonality> { return std::make_unique<RegularPersonality>(); }, Fault::BadChecksum,
         "a regular reply has no place for the fault bad-crc"},
        {[]() -> std::unique_ptr<DevicePersonality> { return std::make_unique<RegularPersonality>(); }, Fault::BadComplement,
         "a regular reply has no place for the fault bad-complement"},
        {[]() -> std::unique_ptr<DevicePersonality> { return std::make_unique<ModbusPersonality>(); }, Fault::BadComplement,
         "a modbus reply has no place for the fault bad-complement"},
        {[]() -> std::unique_ptr<DevicePersonality> { return std::make_unique<MeterPersonality>(); }, Fault::WrongEcho,
         "a meter reply has no place for the fault wrong-echo"},
    };
    for (const Case& c : cases) {
        DeviceEngine engine(c.make());
        QString error;
        EXPECT_FALSE(engine.SetFault({c.fault, 0, 0}, &error));
        EXPECT_EQ(error.toStdString(), c.error);
        // A refused fault leaves the earlier fault, here none, in force.
        EXPECT_EQ(engine.CurrentFault().fault, Fault::None);
    }
    DeviceEngine meter(std::make_unique<MeterPersonality>());
    QString error;
    EXPECT_TRUE(meter.SetFault({Fault::LeadingNoise, 2, 0}, &error)) << "line faults apply to every device";
    // A 60001 ms delay is refused.
    EXPECT_FALSE(meter.SetFault({Fault::LateReply, 60001, 0}, &error));
}

namespace {

// A family in miniature: its own power-on memory, its own answer to one command and
// silence for another, everything else left to the generic register access.
class TestFamily : public DeviceFamily {
public:
    // Runs when the family is set. Read by command 22, the word comes back as 0x43210000, at the
    // top of the data field.
    void InitialiseMemory(RegisterMemory& memory) override { memory.Write(0x100, 2, 0x4321); }
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override
    {
        // Command 91 changes memory and answers a reply of its own, replacing the generic echo.
        if (request.command == 91) {
            memory.Write(0x102, 1, 0x01);
            return DeviceAnswer::Reply({91, 0, 0x01000000});
        }
        // Silent sends nothing. Generic hands the request to the personality's register access.
        return request.command == 92 ? DeviceAnswer::Silent() : DeviceAnswer::Generic();
    }
};

} // namespace

TEST(DevsimFamily, HookInitialisesMemoryAndAnswersItsCommands)
{
    DeviceEngine engine(std::make_unique<CedarPersonality>());
    engine.Memory().SetCell(0x200, 0x77);
    engine.SetFamily(std::make_unique<TestFamily>());
    // SetFamily clears memory before the family initialises it, so the earlier 0x77 is gone.
    EXPECT_EQ(engine.Memory().Cell(0x200), 0u) << "the family starts from a cleared memory";
    RunSteps(engine, {
        {"initial memory", HandBuiltCedarFrame(22, 0x100, 0), HandBuiltCedarFrame(22, 0x100, 0x43210000)},
        {"family command", HandBuiltCedarFrame(91, 0, 0), HandBuiltCedarFrame(91, 0, 0x01000000)},
        {"its memory change is visible", HandBuiltCedarFrame(12, 0x102, 0), HandBuiltCedarFrame(12, 0x102, 0x01000000)},
        {"family silence", HandBuiltCedarFrame(92, 0, 0), {}},
    });
}

TEST(DevsimTiming, ScheduleFollowsWireTimeTurnaroundAndGaps)
{
    using std::chrono::milliseconds;
    using std::chrono::nanoseconds;
    ReplyPlan plan;
    plan.request = QByteArray(7, 'x');
    plan.reply = QByteArray(3, 'y');

    const LineTiming paced(9600, true, 2);
    const nanoseconds byteTime = paced.ByteTime();
    // Ten bits per byte at 9600 baud give 1041666.67 ns, stored truncated.
    EXPECT_EQ(byteTime, nanoseconds(1041666));  // 10 bits at 9600 baud
    // With pacing, the reply waits for the seven request bytes to cross the wire and then the 2 ms
    // turnaround. Each scheduled time is the end of a reply byte, one byte time apart.
    const nanoseconds start = 7 * byteTime + milliseconds(2);
    EXPECT_EQ(paced.Schedule(plan), (std::vector<nanoseconds>{start + byteTime, start + 2 * byteTime, start + 3 * byteTime}));

    plan.gapMs = 40;
    plan.delayMs = 500;
    const LineTiming instant(9600, false, 0);
    // Without pacing there is no wire time: the first byte goes at the 500 ms delay, and each
    // later one 40 ms after the one before.
    EXPECT_EQ(instant.Schedule(plan), (std::vector<nanoseconds>{milliseconds(500), milliseconds(540), milliseconds(580)}));

    plan.hangUp = true;
    plan.reply.clear();
    // A hang-up with no reply bytes still gets one entry, at the delay.
    EXPECT_EQ(instant.Schedule(plan), std::vector<nanoseconds>{milliseconds(500)});
    plan.hangUp = false;
    // With no reply and no hang-up there is nothing to send.
    EXPECT_TRUE(paced.Schedule(plan).empty()) << "no reply, nothing to send";

    plan.chatter = true;
    plan.gapMs = 5;
    plan.delayMs = 0;
    // The chatter interval is the gap plus one byte time, and the first chatter byte is scheduled
    // that long after the paced start.
    EXPECT_EQ(paced.ChatterInterval(plan), milliseconds(5) + byteTime);
    EXPECT_EQ(paced.Schedule(plan), std::vector<nanoseconds>{start + milliseconds(5) + byteTime});
    plan.gapMs = 0;
    // With no pacing and no gap the interval is raised to 1 ms, so the stream cannot run at zero
    // spacing.
    EXPECT_EQ(instant.ChatterInterval(plan), milliseconds(1)) << "an endless stream never spins";
}
