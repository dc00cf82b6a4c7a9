#include "BirchFamily.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "DeviceEngine.h"
#include "HandBuiltCedarFrame.h"
#include "LarchFamily.h"
#include "MapleFamily.h"
#include "ModbusPersonality.h"
#include "RegularPersonality.h"
#include "RowanFamily.h"
#include "VeskFamily.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// What each family's pages send, by command and address, and what the device must make of
// it. The rows are the register and command maps of the pages; the page tests run the same
// requests against the simulator and pass only if every one of them is answered.
namespace {

struct Sent {
    uint8_t command;
    uint16_t address;
    std::optional<Meaning> meaning;  // nothing: the device does not know it and stays silent
    uint32_t data = 0;               // a Modbus read: the number of registers
};

constexpr auto kRead = Meaning::ReadStored;
constexpr auto kWrite = Meaning::WriteStored;

std::vector<Sent> ReadsAndWrites(std::initializer_list<uint16_t> addresses, uint8_t read, uint8_t write)
{
    std::vector<Sent> rows;
    for (uint16_t address : addresses) {
        rows.push_back({read, address, kRead});
        rows.push_back({write, address, kWrite});
    }
    return rows;
}

std::vector<Sent> Reads(std::initializer_list<uint16_t> addresses, uint8_t read)
{
    std::vector<Sent> rows;
    for (uint16_t address : addresses)
        rows.push_back({read, address, kRead});
    return rows;
}

std::vector<Sent> Joined(std::initializer_list<std::vector<Sent>> parts)
{
    std::vector<Sent> rows;
    for (const std::vector<Sent>& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

std::vector<Sent> MapleTableWords()
{
    std::vector<Sent> rows{{20, 0x1800, Meaning::ClearArea}};
    for (uint16_t base : {0x1800, 0x1900, 0x1980})
        rows.push_back({21, base, kWrite});
    rows.push_back({21, 0x19FE, kWrite});
    return rows;
}

std::vector<Sent> MapleRequests()
{
    return Joined({
        // Device type feature, information, input and output pages, closing parameter.
        {{13, 0x01FF, Meaning::ResumeNormal}, {2, 0x0100, kRead}, {1, 0x0100, kWrite}, {2, 0x000C, kRead}},
        ReadsAndWrites({0x014A, 0x0112, 0x0114, 0x0110, 0x0116, 0x014C, 0x011E, 0x011C, 0x0106, 0x0104, 0x014E,
                        0x018C, 0x018A, 0x012E, 0x0126, 0x0146, 0x015E},
                       2, 1),
        MapleTableWords(),
        // Calibration page: measurements, output drive, calibration values, read-backs.
        {{10, 358, Meaning::Measure}, {10, 360, Meaning::Measure}, {10, 264, Meaning::Measure},
         {10, 266, Meaning::Measure}, {11, 360, Meaning::Measure}, {11, 266, Meaning::Measure},
         {12, 320, Meaning::DriveOutput}, {12, 322, Meaning::DriveOutput}, {12, 288, Meaning::DriveOutput},
         {12, 290, Meaning::DriveOutput}, {12, 511, Meaning::DriveOutput}},
        ReadsAndWrites({296, 298, 304, 306, 312, 314, 316, 318, 320, 322, 288, 290}, 2, 1),
        Reads({378, 376, 382, 380, 366, 368, 386, 258, 358, 360, 264, 266}, 2),
        // Monitor page: measured temperature, channel 2 range, range calibration of channel 1.
        Reads({362, 364, 260, 262, 272}, 2),
        {{1, 284, kWrite}, {1, 286, kWrite}},
        // What a Maple device does not know.
        {{1, 0x000C, std::nullopt}, {2, 0x0200, std::nullopt}, {13, 0x0100, std::nullopt}, {10, 378, std::nullopt},
         {21, 0x1A00, std::nullopt}, {3, 0x0110, std::nullopt}},
    });
}

std::vector<Sent> CedarTransmitterCommands()
{
    return {{0, 0, Meaning::ResumeNormal},   {91, 0, Meaning::Commit},        {92, 0, Meaning::Discard},
            {55, 0, Meaning::DriveOutput},   {56, 0, Meaning::DriveOutput},   {57, 0, Meaning::DriveOutput}};
}

std::vector<Sent> CedarRequests()
{
    return Joined({
        CedarTransmitterCommands(),
        // Information, input and output pages.
        ReadsAndWrites({1, 2, 3, 107, 99, 100, 101, 106}, 12, 11),
        ReadsAndWrites({14, 10}, 32, 31),
        Reads({6, 8}, 22),
        ReadsAndWrites({26, 58, 62, 78, 54, 82, 86, 46, 50, 34, 30, 38}, 32, 31),
        // Calibration page and its read-back on the debug page.
        ReadsAndWrites({74, 66, 90, 94, 18, 22}, 32, 31),
        ReadsAndWrites({104, 102}, 22, 21),
        ReadsAndWrites({110, 98}, 12, 11),
        Reads({116, 120, 134, 126, 130, 150, 146, 154}, 32),
        Reads({124, 125}, 12),
        Reads({168, 170, 174, 176, 166, 164}, 22),
        // What a Cedar device does not know: part of a register, a write of a reading.
        {{12, 27, std::nullopt}, {22, 26, std::nullopt}, {31, 6, std::nullopt}, {31, 154, std::nullopt},
         {55, 1, std::nullopt}, {93, 0, std::nullopt}, {32, 208, std::nullopt}},
    });
}

std::vector<Sent> LarchRequests()
{
    return Joined({
        CedarTransmitterCommands(),
        // Information, input and output pages, frame password.
        ReadsAndWrites({2, 3, 125, 117, 118, 119, 124}, 12, 11),
        ReadsAndWrites({16, 12}, 32, 31),
        Reads({6}, 22),
        ReadsAndWrites({44, 76, 80, 96, 72, 100, 104, 64, 68, 52, 48, 56}, 32, 31),
        {{11, 130, kWrite}, {11, 131, kWrite}},
        // Calibration page, its read-back on the debug page, the monitor page.
        {{32, 208, Meaning::Measure}},
        ReadsAndWrites({92, 88, 132, 84, 36, 40}, 32, 31),
        ReadsAndWrites({128}, 12, 11),
        Reads({156, 160, 212, 164, 168, 176, 180, 184, 188, 192}, 32),
        Reads({154, 155}, 12),
        Reads({202}, 22),
        // What a Larch device does not know: the Cedar registers, a password read back.
        {{12, 130, std::nullopt}, {32, 14, std::nullopt}, {31, 208, std::nullopt}, {12, 1, std::nullopt}},
    });
}

std::vector<Sent> RowanRequests()
{
    return Joined({
        CedarTransmitterCommands(),
        // Information, input and output limits, Modbus settings.
        Reads({6}, 22),
        ReadsAndWrites({12, 16, 28, 76, 80, 20, 24, 124, 128, 64, 68, 132, 136, 84, 88}, 32, 31),
        ReadsAndWrites({35, 33, 34, 32}, 12, 11),
        // Calibration page: measured inputs, the store of the points, the read-back.
        {{32, 232, Meaning::Measure}, {32, 236, Meaning::Measure}, {32, 240, Meaning::Measure}},
        ReadsAndWrites({96, 100, 104, 40, 36, 112, 108, 120, 116}, 32, 31),
        Reads({220, 224, 228, 244, 248, 252, 268, 272, 276}, 32),
        Reads({217, 218, 219}, 12),
        // What a Rowan device does not know: a Cedar register, a write of a measured input,
        // a byte of the baud rate.
        {{32, 14, std::nullopt}, {31, 232, std::nullopt}, {12, 28, std::nullopt}, {31, 268, std::nullopt}},
    });
}

// Vesk (Modbus): one register per setting, read with function 3 and written with 6; the
// information with function 4 only.
std::vector<Sent> VeskSettings(uint16_t first, uint16_t last)
{
    std::vector<Sent> rows;
    for (uint16_t address = first; address <= last; ++address) {
        rows.push_back({3, address, kRead, 1});
        rows.push_back({6, address, kWrite});
    }
    return rows;
}

std::vector<Sent> VeskRelayRequests()
{
    return Joined({
        VeskSettings(9, 18),
        {{4, 0x402, kRead, 3}, {4, 0x405, kRead, 3}, {6, 0x201, Meaning::Commit}},
        // Holding and input registers are apart; the other maps' registers do not exist.
        {{3, 0x402, std::nullopt, 3}, {4, 9, std::nullopt, 1}, {6, 0x402, std::nullopt}, {3, 32, std::nullopt, 1},
         {4, 0x502, std::nullopt, 1}},
    });
}

std::vector<Sent> VeskKestraRelayRequests()
{
    return Joined({
        VeskSettings(9, 18),
        {{4, 0x502, kRead, 1}, {4, 0x503, kRead, 3}, {6, 0x201, Meaning::Commit}, {4, 0x402, std::nullopt, 3}},
    });
}

std::vector<Sent> VeskGornRelayRequests()
{
    return Joined({
        VeskSettings(32, 40),
        {{4, 0x402, kRead, 3}, {4, 0x405, kRead, 3}},
        {{6, 9, std::nullopt}, {3, 18, std::nullopt, 1}, {6, 0x201, std::nullopt}},
    });
}

std::vector<Sent> VeskConverterRequests()
{
    return Joined({
        VeskSettings(20, 23),
        {{4, 0x402, kRead, 1}, {4, 0x403, kRead, 3}, {6, 0x200, Meaning::Commit}},
        {{3, 0x402, std::nullopt, 1}, {6, 0x201, std::nullopt}, {3, 9, std::nullopt, 1}},
    });
}

struct FamilyCase {
    const char* name;
    std::function<std::unique_ptr<DeclaredFamily>()> make;
    std::function<std::vector<Sent>()> requests;
};

const FamilyCase kFamilies[] = {
    {"maple", [] { return std::make_unique<MapleFamily>(); }, MapleRequests},
    {"cedar", [] { return std::make_unique<CedarFamily>(); }, CedarRequests},
    {"larch", [] { return std::make_unique<LarchFamily>(); }, LarchRequests},
    {"birch", [] { return std::make_unique<BirchFamily>(); },
     [] {
         return Joined({
             // Information, input and output pages; the signal-type word.
             Reads({0x010C}, 2),
             ReadsAndWrites({0x0110, 0x0112, 0x0114, 0x0116, 0x0126, 0x0128, 0x012A, 0x012C, 0x018A, 0x0154,
                             0x0156, 0x0158, 0x015A, 0x015C, 0x015E, 0x0174, 0x0176, 0x0178, 0x017A, 0x017C,
                             0x017E, 0x0180, 0x0182, 0x0184, 0x0186},
                            2, 1),
             // Calibration page: input codes, output drives, stored points, fixed output, read-backs.
             {{5, 284, Meaning::Measure}, {5, 288, Meaning::Measure}, {6, 302, Meaning::DriveOutput},
              {6, 308, Meaning::DriveOutput}, {7, 310, Meaning::DriveOutput}, {7, 316, Meaning::DriveOutput},
              {8, 318, Meaning::DriveOutput}, {8, 324, Meaning::DriveOutput}, {9, 326, Meaning::DriveOutput},
              {9, 328, Meaning::DriveOutput}, {9, 336, Meaning::DriveOutput}, {9, 338, Meaning::DriveOutput},
              {14, 352, Meaning::DriveOutput}, {13, 352, Meaning::ResumeNormal}},
             ReadsAndWrites({284, 288, 302, 304, 306, 308, 310, 312, 314, 316, 318, 320, 322, 324, 326, 328, 336, 338},
                            2, 1),
             Reads({352, 356, 360, 364, 368}, 2),
             // What a Birch device does not know: another channel's drive, a write of a reading,
             // the addresses channel 4's voltage points are not at.
             {{6, 310, std::nullopt}, {1, 352, std::nullopt}, {9, 330, std::nullopt}, {2, 330, std::nullopt},
              {5, 286, std::nullopt}, {1, 0x010C, std::nullopt}},
         });
     }},

    {"rowan", [] { return std::make_unique<RowanFamily>(); }, RowanRequests},
    {"vesk-relay", [] { return VeskFamily::Relay(); }, VeskRelayRequests},
    {"vesk-relay Kestra", [] { return VeskFamily::Relay(VeskFamily::RelayVariant::Kestra); }, VeskKestraRelayRequests},
    {"vesk-relay Gorn", [] { return VeskFamily::Relay(VeskFamily::RelayVariant::Gorn); }, VeskGornRelayRequests},
    {"vesk-converter", [] { return VeskFamily::Converter(); }, VeskConverterRequests},
};

std::string Describe(std::optional<Meaning> meaning)
{
    return meaning ? DeclaredFamily::MeaningName(*meaning).toStdString() : "not declared";
}

// The warnings of the simulator while a test runs.
class WarningLog {
public:
    WarningLog() { s_previous = qInstallMessageHandler(&WarningLog::Record); }
    ~WarningLog() { qInstallMessageHandler(s_previous); }

    QStringList Take()
    {
        QMutexLocker lock(&s_mutex);
        return std::exchange(s_warnings, {});
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && QByteArrayView(context.category) == "tessel.devsim") {
            QMutexLocker lock(&s_mutex);
            s_warnings << message;
        }
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_warnings;
};

QByteArray Replies(DeviceEngine& engine, const QByteArray& bytes)
{
    QByteArray replies;
    for (const ReplyPlan& plan : engine.Receive(bytes))
        replies += plan.reply;
    return replies;
}

QByteArray RegularFrame(uint8_t command, uint16_t address, uint16_t data)
{
    return RegularPersonality::Frame({command, address, data});
}

// The data of the one Regular reply to a request.
std::optional<uint32_t> RegularExchange(DeviceEngine& engine, uint8_t command, uint16_t address, uint16_t data = 0)
{
    const QByteArray reply = Replies(engine, RegularFrame(command, address, data));
    if (reply.size() != RegularPersonality::kFrameLength)
        return std::nullopt;
    return uint32_t(uint8_t(reply[4])) << 8 | uint8_t(reply[5]);
}

std::unique_ptr<DeviceEngine> MapleDevice()
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<MapleFamily>());
    return engine;
}

MapleFamily& MapleOf(DeviceEngine& engine)
{
    return static_cast<MapleFamily&>(*engine.Family());
}

} // namespace

TEST(DevsimFamilyTables, EveryRequestOfThePagesIsDeclaredWithItsMeaning)
{
    for (const FamilyCase& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const std::unique_ptr<DeclaredFamily> declared = family.make();
        for (const Sent& sent : family.requests()) {
            const std::optional<Meaning> meaning = declared->MeaningOf({sent.command, sent.address, sent.data});
            EXPECT_EQ(Describe(meaning), Describe(sent.meaning))
                << "command " << int(sent.command) << " at address " << sent.address;
        }
    }
}

TEST(DevsimFamilyTables, AnUndeclaredRequestGetsNoReplyAndIsLogged)
{
    WarningLog warnings;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<DeviceEngine>()> device;
        QByteArray request;
        const char* warning;
    };
    const auto cedarDevice = [](std::unique_ptr<DeviceFamily> family) {
        auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>());
        engine->SetFamily(std::move(family));
        return engine;
    };
    const Case cases[] = {
        {"a command the family does not know", MapleDevice, RegularFrame(14, 0x01FF, 0),
         "maple: command 14 at address 511 (0x01ff) is not declared; no reply"},
        {"a register the family does not have", MapleDevice, RegularFrame(2, 0x0200, 0),
         "maple: command 2 at address 512 (0x0200) is not declared; no reply"},
        {"a write of a reading", MapleDevice, RegularFrame(1, MapleFamily::kFirmwareVersion, 106),
         "maple: command 1 at address 12 (0x000c) is not declared; no reply"},
        {"a byte of a float register", [&] { return cedarDevice(std::make_unique<CedarFamily>()); },
         HandBuiltCedarFrame(12, 27, 0), "cedar: command 12 at address 27 (0x001b) is not declared; no reply"},
        {"a Cedar register on a Larch device", [&] { return cedarDevice(std::make_unique<LarchFamily>()); },
         HandBuiltCedarFrame(32, 14, 0), "larch: command 32 at address 14 (0x000e) is not declared; no reply"},
    };
    for (const Case& c : cases) {
        auto engine = c.device();
        const QByteArray memoryBefore = engine->Memory().ToText().toUtf8();
        const std::vector<ReplyPlan> plans = engine->Receive(c.request);
        ASSERT_EQ(plans.size(), 1u) << c.what;
        EXPECT_TRUE(plans.front().reply.isEmpty()) << c.what;
        EXPECT_EQ(engine->Memory().ToText().toUtf8(), memoryBefore) << c.what;
        EXPECT_EQ(warnings.Take(), QStringList{QString::fromLatin1(c.warning)}) << c.what;
    }
    // Without a family the device is the bare protocol, which echoes what it does not know.
    DeviceEngine bare(std::make_unique<RegularPersonality>());
    EXPECT_EQ(Replies(bare, RegularFrame(14, 0x01FF, 0)), RegularFrame(14, 0x01FF, 0));
    EXPECT_TRUE(warnings.Take().isEmpty());
}

TEST(DevsimFamilyTables, AMeasurementAnswersTheLiveValueAReadTheStoredOne)
{
    auto engine = MapleDevice();
    MapleFamily& maple = MapleOf(*engine);
    // Under the graduation code the calibration page switches to for measuring.
    engine->Memory().SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | MapleFamily::kMeasuringGraduation);
    struct Case {
        uint8_t measure;
        uint16_t address;
        const char16_t* live;
        uint32_t liveAtPowerOn;
        uint32_t storedAtPowerOn;
    };
    const Case cases[] = {
        {MapleFamily::kMeasureResistance, MapleFamily::kCode1CH1, u"rtd-ad1-ch1", 16384, 16150},
        {MapleFamily::kMeasureResistance, MapleFamily::kCode2CH1, u"rtd-ad2-ch1", 32768, 32310},
        {MapleFamily::kMeasureMillivolts, MapleFamily::kCode2CH1, u"mv-ad2-ch1", 32768, 32310},
        {MapleFamily::kMeasureResistance, MapleFamily::kCode2CH2, u"rtd-ad2-ch2", 32768, 32310},
        {MapleFamily::kMeasureMillivolts, MapleFamily::kCode2CH2, u"mv-ad2-ch2", 32768, 32310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(RegularExchange(*engine, c.measure, c.address), c.liveAtPowerOn);
        EXPECT_EQ(RegularExchange(*engine, 2, c.address), c.storedAtPowerOn);
    }
    // Each changes on its own: the live value where the device measures, the memory by "set".
    ASSERT_TRUE(maple.SetLiveValue(u"mv-ad2-ch1", 9999));
    engine->Memory().SetCell(MapleFamily::kCode2CH1, 1234);
    EXPECT_EQ(RegularExchange(*engine, MapleFamily::kMeasureMillivolts, MapleFamily::kCode2CH1), 9999u);
    EXPECT_EQ(RegularExchange(*engine, MapleFamily::kMeasureResistance, MapleFamily::kCode2CH1), 32768u);
    EXPECT_EQ(RegularExchange(*engine, 2, MapleFamily::kCode2CH1), 1234u);
    EXPECT_EQ(engine->Memory().Cell(MapleFamily::kCode2CH1), 1234u) << "measuring keeps nothing";
    EXPECT_FALSE(maple.SetLiveValue(u"no-such-value", 1));
}

// The resistance measurement answers the reference codes only under the graduation code the
// calibration page switches to (64) or a potentiometer's own (67); under a sensor's code it
// answers the codes of operation, which a page that forgot to switch would read.
TEST(DevsimFamilyTables, MapleResistanceMeasurementFollowsTheGraduationCode)
{
    auto engine = MapleDevice();
    struct Case {
        uint8_t graduation;
        uint32_t code1;
        uint32_t code2;
    };
    const Case cases[] = {{1, 16150, 32310}, {64, 16384, 32768}, {67, 16384, 32768}, {136, 16150, 32310}};
    for (const Case& c : cases) {
        engine->Memory().SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | c.graduation);
        EXPECT_EQ(RegularExchange(*engine, MapleFamily::kMeasureResistance, MapleFamily::kCode1CH1), c.code1)
            << int(c.graduation);
        EXPECT_EQ(RegularExchange(*engine, MapleFamily::kMeasureResistance, MapleFamily::kCode2CH2), c.code2)
            << int(c.graduation);
        EXPECT_EQ(RegularExchange(*engine, MapleFamily::kMeasureMillivolts, MapleFamily::kCode2CH1), 32768u)
            << "millivolts are measured under any code";
    }
}

TEST(DevsimFamilyTables, MapleOutputReadingShowsTheDrivenCodeUntilTheClosingCommand)
{
    auto engine = MapleDevice();
    struct Case {
        uint16_t driveAt;
        uint16_t code;
        uint16_t reading;
        uint32_t microamperes;
    };
    const Case cases[] = {
        {MapleFamily::k4mACH1, 2080, MapleFamily::kOutputCH1, 4000},   // the 4 mA point
        {MapleFamily::k20mACH1, 10500, MapleFamily::kOutputCH1, 20000}, // the 20 mA point
        {MapleFamily::kClosingAddress, 6290, MapleFamily::kOutputCH1, 12000}, // fixed output: 12 mA
        {MapleFamily::k20mACH2, 10500, MapleFamily::kOutputCH2, 19000}, // channel 2's stored 20 mA value
    };
    engine->Memory().SetCell(MapleFamily::k20mACH2, 19000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driveAt);
        EXPECT_EQ(RegularExchange(*engine, MapleFamily::kDriveOutput, c.driveAt, c.code), c.code) << "echoed";
        EXPECT_EQ(RegularExchange(*engine, 2, c.reading), c.microamperes);
    }
    EXPECT_TRUE(RegularExchange(*engine, MapleFamily::kClosingCommand, MapleFamily::kClosingAddress).has_value());
    EXPECT_EQ(RegularExchange(*engine, 2, MapleFamily::kOutputCH1), 8000u) << "back to the reading before";
    EXPECT_EQ(RegularExchange(*engine, 2, MapleFamily::kOutputCH2), 12000u);
    EXPECT_EQ(MapleOf(*engine).ClosingCommands(), 1);
}

// Each output's calibration values differ from the other's at power-on, so that a page that
// reads the wrong ones drives a wrong current. A single-output Aducm361 drives through 288
// (4 mA) and 322 (20 mA).
TEST(DevsimFamilyTables, MapleOutputStoreFollowsTheProcessorAndLayout)
{
    using Processor = MapleFamily::Processor;
    struct Case {
        uint16_t layout;
        Processor processor;
        uint16_t at4mA;
        uint16_t at20mA;
    };
    const Case cases[] = {
        {MapleFamily::kOneInOneOut, Processor::C8051F350, MapleFamily::k4mACH1, MapleFamily::k20mACH1},
        {MapleFamily::kOneInTwoOut, Processor::Aducm361, MapleFamily::k4mACH1, MapleFamily::k20mACH1},
        {MapleFamily::kOneInOneOut, Processor::Aducm361, MapleFamily::k4mACH2, MapleFamily::k20mACH1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        DeviceEngine engine(std::make_unique<RegularPersonality>());
        engine.SetFamily(std::make_unique<MapleFamily>(c.layout, c.processor));
        std::set<uint32_t> stored;
        for (uint16_t address : {MapleFamily::k4mACH1, MapleFamily::k20mACH1, MapleFamily::k4mACH2, MapleFamily::k20mACH2})
            stored.insert(*RegularExchange(engine, 2, address));
        EXPECT_EQ(stored.size(), 4u) << "four different values";
        const uint32_t at4mA = *RegularExchange(engine, 2, c.at4mA);
        const uint32_t at20mA = *RegularExchange(engine, 2, c.at20mA);
        for (const auto& [driveAt, code, microamperes] : {std::tuple{MapleFamily::k4mACH1, 2080, at4mA},
                                                          std::tuple{MapleFamily::k20mACH1, 10500, at20mA},
                                                          std::tuple{MapleFamily::kClosingAddress, 2080, at4mA}}) {
            RegularExchange(engine, MapleFamily::kDriveOutput, driveAt, code);
            EXPECT_EQ(RegularExchange(engine, 2, MapleFamily::kOutputCH1), microamperes) << driveAt;
        }
    }
}

namespace {

// A Modbus family in miniature: two holding registers, an information (input) register, a
// closing register that is only written.
constexpr RegisterDeclaration kRelayRegisters[] = {
    {9, 1, Access::ReadWrite, 1},
    {10, 1, Access::ReadWrite, 500},
    {0x402, 1, kInputRegister, 105},
    {0x201, 1, Access::Write, 0},
};
constexpr FamilyDeclaration kRelay{u"relay", ModbusPersonality::kRegisterProtocol, kRelayRegisters, {}, {}};

QByteArray ModbusRequest(uint8_t function, uint16_t address, uint16_t data)
{
    const char bytes[] = {10, char(function), char(address >> 8), char(address), char(data >> 8), char(data)};
    return ModbusPersonality::WithCrc(QByteArray(bytes, sizeof bytes));
}

} // namespace

TEST(DevsimFamilyTables, AModbusFamilyAnswersItsRegistersOnly)
{
    WarningLog warnings;
    DeviceEngine engine(std::make_unique<ModbusPersonality>(10));
    engine.SetFamily(std::make_unique<DeclaredFamily>(kRelay));
    struct Case {
        const char* what;
        QByteArray request;
        QByteArray reply;
    };
    const Case cases[] = {
        {"two holding registers", ModbusRequest(3, 9, 2), ModbusPersonality::WithCrc(QByteArray::fromHex("0a0302000101f4"))},
        {"an information register", ModbusRequest(4, 0x402, 1), ModbusPersonality::WithCrc(QByteArray::fromHex("0a04010069"))},
        {"a write", ModbusRequest(6, 10, 800), ModbusRequest(6, 10, 800)},
        {"the write read back", ModbusRequest(3, 10, 1), ModbusPersonality::WithCrc(QByteArray::fromHex("0a03010320"))},
        {"the closing register", ModbusRequest(6, 0x201, 0xAA), ModbusRequest(6, 0x201, 0xAA)},
        {"a read running past the map", ModbusRequest(3, 10, 2), {}},
        {"a write of information", ModbusRequest(6, 0x402, 1), {}},
        {"the closing register read", ModbusRequest(3, 0x201, 1), {}},
        {"an unknown function", ModbusRequest(5, 9, 0xFF00), {}},
        {"an information register read as a holding register", ModbusRequest(3, 0x402, 1), {}},
        {"a holding register read as an input register", ModbusRequest(4, 9, 1), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Replies(engine, c.request).toHex(' '), c.reply.toHex(' ')) << c.what;
    EXPECT_EQ(warnings.Take().size(), 6);
}

// The calibration drives show through the channel's stored points of the output's own type
// (a current code sent to voltage output 4 shows as the voltage it gives there); the fixed
// output shows on every output and leaves the input reading at 352, where its commands go,
// alone.
TEST(DevsimFamilyTables, BirchOutputReadingsShowDrivesAndFixedOutputUntil13)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<BirchFamily>());
    engine->Memory().SetCell(BirchFamily::kSignalTypes, BirchFamily::VoltageOutput(4));
    engine->Memory().SetCell(310, 3900);   // channel 2 measured 3.9 mA at the 4 mA code
    engine->Memory().SetCell(336, 1010);   // channel 4 measured 1.01 V at the 1 V code
    struct Case {
        uint8_t command;
        uint16_t address;
        uint16_t data;
        uint16_t reading;
        uint32_t shown;
    };
    const Case cases[] = {
        {6, 304, BirchFamily::kCodeAt20mA, 356, 20000},
        {7, 310, BirchFamily::kCodeAt4mA, 360, 3900},
        {9, 336, BirchFamily::kCodeAt1V, 368, 1010},
        {9, 326, BirchFamily::kCodeAt4mA, 368, 2602},
        {14, 352, 8500, 364, 8500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(RegularExchange(*engine, c.command, c.address, c.data), c.data) << "echoed";
        EXPECT_EQ(RegularExchange(*engine, 2, c.reading), c.shown);
    }
    EXPECT_EQ(RegularExchange(*engine, 2, 352), 12000u) << "the input reading stays";
    EXPECT_TRUE(RegularExchange(*engine, 13, 352).has_value());
    for (uint16_t reading : BirchFamily::kOutputReadings)
        EXPECT_EQ(RegularExchange(*engine, 2, reading), 12000u) << reading;
    EXPECT_EQ(RegularExchange(*engine, 2, 352), 12000u);
    // The input code: measured now by 5, stored by 1, read back by 2.
    EXPECT_EQ(RegularExchange(*engine, 5, 284), 40003u);
    EXPECT_EQ(RegularExchange(*engine, 2, 284), 40012u);
}

// The signal types a Birch device powers on with, and its readings at half span: 12 mA for a
// current signal, 5 V for a voltage signal.
TEST(DevsimFamilyTables, BirchPowersOnWithItsSignalTypes)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<BirchFamily>(BirchFamily::kVoltageInput | BirchFamily::VoltageOutput(1)));
    EXPECT_EQ(RegularExchange(*engine, 2, BirchFamily::kSignalTypes), 0x0101u);
    EXPECT_EQ(RegularExchange(*engine, 2, BirchFamily::kInputReading), 5000u);
    EXPECT_EQ(RegularExchange(*engine, 2, BirchFamily::kOutputReadings[0]), 5000u);
    EXPECT_EQ(RegularExchange(*engine, 2, BirchFamily::kOutputReadings[1]), 12000u);
}
