// The Modbus parameter bases against the simulator's Modbus personality (slave 10, the
// register-count read replies of this product line): the link's pause before each
// transaction, reads with function 3 or 4, writes with function 6, signed and scaled
// words, code texts, read-only information and the closing command no reply is awaited for.
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CModbusClosing.h"
#include "CModbusCodeCombo.h"
#include "CModbusInfoDate.h"
#include "CModbusInfoEdit.h"
#include "CModbusWordEdit.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "ModbusPersonality.h"
#include "PauseSeam.h"
#include "SimulatedLine.h"
#include "VeskLinks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A Modbus slave that keeps every request it accepted, as it came off the wire.
class RecordingModbusPersonality : public ModbusPersonality {
public:
    using ModbusPersonality::ModbusPersonality;
    // Passes on the base class's split of the received bytes unchanged and keeps each non-empty
    // request. requests is mutable because this override is const.
    QByteArray TakeRequest(QByteArray& received) const override
    {
        QByteArray request = ModbusPersonality::TakeRequest(received);
        if (!request.isEmpty())
            requests << request;
        return request;
    }

    mutable QList<QByteArray> requests;
};

constexpr int kPort = 3;
constexpr ReplyTiming kQuickReplies{10, 300};
// Slave 10 with a 500 ms pause before each transaction, as the recorded pauses below show.
constexpr ModbusLink kRelay{10, 500};

// Each code with its English text and its Chinese text.
const CodeText kRelayModes[] = {{1, "Simultaneous", "同时"}, {2, "Separated", "分开"}};

// Only the first of the read words is used: 217 / 100 with two decimals gives 2.17.
QString VersionOf(std::span<const quint16> words)
{
    return QString::asprintf("%.2f", static_cast<double>(static_cast<float>(words[0]) / 100.0f));
}

class ModbusParams : public ::testing::Test {
protected:
    ModbusParams() : manager(kQuickReplies) {}

    void SetUp() override
    {
        ASSERT_TRUE(portFolder.isValid());
        g_strLanguage = QStringLiteral("English");
        ConfigData().currentModel.seiralPortType = QStringLiteral("COMforModbusVesk");
        // The simulated device answers as slave 10 and records every request it accepts.
        line = std::make_unique<SimulatedLine>(
            std::make_unique<DeviceEngine>(std::make_unique<RecordingModbusPersonality>(10)), LineTiming(9600, false, 0));
        ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << line->ErrorString().toStdString();
        // Points the port lookup at the folder where the line was linked as port 3, so that
        // opening COM3 reaches the simulated device.
        qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
        ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1));
        // Each pause is kept with the number of requests the device had seen by then.
        previousPause = SetPauseHandler([this](int ms) { pauses.append({ms, static_cast<int>(Requests().size())}); });
    }

    // Undoes SetUp in reverse order. The pause handler goes first, and the port is closed before
    // the line it uses is destroyed. The environment, language and configuration data are then
    // reset for the next test.
    void TearDown() override
    {
        SetPauseHandler(previousPause);
        manager.ClosePort();
        line.reset();
        qunsetenv("TESSEL_PORT_DIR");
        g_strLanguage.clear();
        ConfigData() = CConfigXmlData();
    }

    QList<QByteArray> Requests()
    {
        return line->WithEngine([](DeviceEngine& engine) { return engine.PersonalityAs<RecordingModbusPersonality>()->requests; });
    }
    void SetCell(uint16_t address, uint16_t value)
    {
        line->WithEngine([=](DeviceEngine& engine) { engine.Memory().SetCell(address, value); });
    }
    uint16_t Cell(uint16_t address)
    {
        return line->WithEngine([=](DeviceEngine& engine) { return static_cast<uint16_t>(engine.Memory().Cell(address)); });
    }

    // requestsBefore is how many requests the device had seen when the pause ran. A value of 0
    // means the pause came before the first request.
    struct Pause {
        int ms;
        int requestsBefore;
        bool operator==(const Pause&) const = default;
    };

    QTemporaryDir portFolder;
    MessageRecorder messages;
    CCommManager manager;
    std::unique_ptr<SimulatedLine> line;
    QList<Pause> pauses;
    PauseHandler previousPause;
};

} // namespace

TEST_F(ModbusParams, InformationComesFromInputRegistersWithFunctionFour)
{
    SetCell(0x402, 217);
    CModbusInfoEdit version(kRelay, 0x402, 3, VersionOf);
    ASSERT_TRUE(version.Upload(&manager));
    EXPECT_EQ(version.valueText, QStringLiteral("2.17"));
    // Slave 0x0a, function 04, start 0x0402, count 3, then the CRC.
    EXPECT_EQ(Requests(), QList<QByteArray>{QByteArray::fromHex("0a04040200031180")});
    EXPECT_EQ(pauses, (QList<Pause>{{500, 0}})) << "the pause comes before the request";
    // Download succeeds without sending anything, as the unchanged request count shows.
    EXPECT_TRUE(version.Download(&manager)) << "information is never written";
    EXPECT_EQ(Requests().size(), 1);

    // A date in three registers, read without a pause on a link that has none.
    CModbusInfoDate date(kRelay.WithoutPause(), 0x405, {"Wrong Date", "error", true});
    const struct {
        uint16_t year, month, day;
        bool accepted;
    } cases[] = {{2024, 3, 15, true}, {2024, 13, 1, false}, {1999, 12, 31, false}};
    for (const auto& c : cases) {
        messages.Clear();
        SetCell(0x405, c.year);
        SetCell(0x406, c.month);
        SetCell(0x407, c.day);
        EXPECT_EQ(date.Upload(&manager), c.accepted) << c.year << "-" << c.month;
        EXPECT_EQ(messages.Texts(), c.accepted ? QStringList() : QStringList{"error|Wrong Date"});
    }
    EXPECT_EQ(date.valueText, QStringLiteral("2024-3-15")) << "a refused date leaves the text";
    // Still only the version read's pause, because the date link has none.
    EXPECT_EQ(pauses.size(), 1);
    EXPECT_EQ(Requests().last().left(6), QByteArray::fromHex("0a0404050003"));
}

TEST_F(ModbusParams, ASignedScaledWordIsWrittenWithFunctionSixAndReadBackWithThree)
{
    CModbusWordEdit alarm(ModbusRegister(kRelay, 11), CModbusWordEdit::Sign::Signed, {10.0f, "%.1f"});
    alarm.valueText = QStringLiteral("-12.5");
    ASSERT_TRUE(alarm.Download(&manager));
    // -12.5 times the scale 10 is -125, stored as the two's-complement word 65536 - 125 = 65411,
    // which is 0xFF83.
    EXPECT_EQ(Cell(11), 0xFF83);
    alarm.valueText.clear();
    ASSERT_TRUE(alarm.Upload(&manager));
    EXPECT_EQ(alarm.valueText, QStringLiteral("-12.5"));
    // A function 06 write of 0xFF83 to register 0x000b, then a function 03 read of one register
    // from 0x000b, each followed by its CRC.
    EXPECT_EQ(Requests(), (QList<QByteArray>{QByteArray::fromHex("0a06000bff83f922"), QByteArray::fromHex("0a03000b0001f4b3")}));
    // The second pause ran after one request, so each transaction waits before it is sent.
    EXPECT_EQ(pauses, (QList<Pause>{{500, 0}, {500, 1}}));
}

TEST_F(ModbusParams, WordsAndTextsByScalingAndSign)
{
    using Sign = CModbusWordEdit::Sign;
    // The same word 0xFF83 reads -12.5 when signed and 65411 / 10 = 6541.1 when unsigned. 0xFFFF
    // reads -1 or 65535 depending on the sign.
    const struct {
        quint16 word;
        Sign sign;
        WordScaling scaling;
        const char* text;
    } shown[] = {
        {0xFF83, Sign::Signed, {10.0f, "%.1f"}, "-12.5"},  {0xFF83, Sign::Unsigned, {10.0f, "%.1f"}, "6541.1"},
        {2500, Sign::Unsigned, {1000.0f, "%.1f"}, "2.5"},  {0xFFFF, Sign::Signed, {1.0f, "%d"}, "-1"},
        {0xFFFF, Sign::Unsigned, {1.0f, "%d"}, "65535"},   {125, Sign::Unsigned, {10.0f, "%.1f"}, "12.5"},
        {217, Sign::Unsigned, {100.0f, "%.2f"}, "2.17"},
    };
    for (const auto& c : shown)
        EXPECT_EQ(CModbusWordEdit::TextOfWord(c.word, c.sign, c.scaling), QString::fromUtf8(c.text)) << c.text;

    // 12.56 scaled by 10 is 125.6 and gives 125, so digits beyond the scale are dropped, not
    // rounded up. -200 becomes 65536 - 200 = 0xFF38, and text that is not a number gives 0.
    const struct {
        const char* text;
        WordScaling scaling;
        quint16 word;
    } written[] = {
        {"-12.5", {10.0f, "%.1f"}, 0xFF83}, {"2.5", {1000.0f, "%.1f"}, 2500}, {"2.3", {10.0f, "%.1f"}, 23},
        {"12.56", {10.0f, "%.1f"}, 125},    {"-200", {1.0f, "%d"}, 0xFF38},  {"abc", {10.0f, "%.1f"}, 0},
    };
    for (const auto& c : written)
        EXPECT_EQ(CModbusWordEdit::WordOfText(QString::fromUtf8(c.text), c.scaling), c.word) << c.text;
}

TEST_F(ModbusParams, CodeTextsInTheCurrentLanguageAndEitherLanguageGoesBack)
{
    // Code 7 is not in the table, so the fallback text is shown in the current language.
    CModbusCodeCombo mode(ModbusRegister(kRelay, 17), kRelayModes, {"Unkown", "未知", 2});
    SetCell(17, 1);
    ASSERT_TRUE(mode.Upload(&manager));
    EXPECT_EQ(mode.valueText, QStringLiteral("Simultaneous"));
    SetCell(17, 7);
    ASSERT_TRUE(mode.Upload(&manager));
    EXPECT_EQ(mode.valueText, QStringLiteral("Unkown"));
    g_strLanguage = QStringLiteral("Chinese");
    ASSERT_TRUE(mode.Upload(&manager));
    EXPECT_EQ(mode.valueText, QStringLiteral("未知"));

    // Downloads accept the text of either language while Chinese is current: Simultaneous gives 1
    // and 分开 gives 2.
    mode.valueText = QStringLiteral("Simultaneous");
    ASSERT_TRUE(mode.Download(&manager));
    EXPECT_EQ(Cell(17), 1);
    mode.valueText = QStringLiteral("分开");
    ASSERT_TRUE(mode.Download(&manager));
    EXPECT_EQ(Cell(17), 2);
    // Function 06 writing 2 to register 0x0011, which is 17. Three uploads and two downloads make
    // the five pauses.
    EXPECT_EQ(Requests().last(), QByteArray::fromHex("0a06001100025975"));
    EXPECT_EQ(pauses.size(), 5) << "every transaction waits the link's pause";
}

TEST_F(ModbusParams, TheClosingCommandIsSentOnceAndNoReplyIsAwaited)
{
    // The device stops replying, which the closing command must not notice.
    line->WithEngine([](DeviceEngine& engine) { return engine.SetFault({Fault::NoReply}, nullptr); });
    CModbusClosing closing(ModbusRegister(kRelay, 0x201), 0xAA);
    // Writes 0xAA to register 0x201 once, after one 500 ms pause, and succeeds without a reply.
    EXPECT_TRUE(closing.Download(&manager));
    EXPECT_TRUE(messages.Texts().isEmpty()) << "no failure, no retry";
    EXPECT_EQ(Requests(), QList<QByteArray>{QByteArray::fromHex("0a06020100aa58b6")});
    EXPECT_EQ(pauses, (QList<Pause>{{500, 0}}));
    // Upload succeeds too and sends nothing, as the request count of 1 below shows.
    EXPECT_TRUE(closing.Upload(&manager));

    // A variant without a closing command sends nothing and waits for nothing.
    CModbusClosing none(ModbusRegister(kRelay, 0x201), 0xAA, false);
    EXPECT_TRUE(none.Download(&manager));
    EXPECT_EQ(Requests().size(), 1);
    EXPECT_EQ(pauses.size(), 1);
}

TEST(VeskLinks, PausesAndClosingByFamilyAndType)
{
    // Gorn relays have no pauses and no closing command, and Kestra pauses 500 ms on both links.
    // Any other type, including an empty one and lower-case gorn, pauses only on the settings link
    // and sends the closing command, so the type match is case-sensitive.
    const struct {
        const char* type;
        int settingsPause;
        int infoPause;
        bool closing;
    } relays[] = {{"Gorn", 0, 0, false}, {"Kestra", 500, 500, true}, {"", 500, 0, true}, {"gorn", 500, 0, true}};
    for (const auto& c : relays) {
        const QString type = QString::fromUtf8(c.type);
        EXPECT_EQ(VeskRelaySettingsLink(type).slave, 10);
        EXPECT_EQ(VeskRelaySettingsLink(type).pauseMs, c.settingsPause) << c.type;
        EXPECT_EQ(VeskRelayInfoLink(type).pauseMs, c.infoPause) << c.type;
        EXPECT_EQ(VeskRelaySendsClosing(type), c.closing) << c.type;
    }
    EXPECT_EQ(VeskConverterLink().slave, 7);
    EXPECT_EQ(VeskConverterLink().pauseMs, 300);
    // WithoutPause clears only the pause and keeps slave 7.
    EXPECT_EQ(VeskConverterLink().WithoutPause().pauseMs, 0);
    EXPECT_EQ(VeskConverterLink().WithoutPause().slave, 7);
}
