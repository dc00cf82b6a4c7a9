/*
 * Checks the helpers that turn sensor ranges, typed decimals, damping settings and device-type
 * codes into the words a device stores, and back into display text. Each test runs a table of
 * cases through a pair of functions and checks both directions where both exist.
 */
#include "ConfigMapleCodes.h"
#include "DeviceWord.h"
#include "Language.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct RangeCase {
    int inputTypeCode;
    double value;
    int word;
    const char* shown;
};

} // namespace

TEST(MapleCodes, RangeScalingFollowsTheGraduationCode)
{
    // The sensor code decides the scaling: 136 gives (100.00 + 150) × 100 = 25000, 67 gives 0.050
    // × 1000 = 50, and any other code, 0 included, gives 100 + 300 = 400.
    const RangeCase cases[] = {
        {136, 100.00, 25000, "100.00"}, // millivolts: hundredths from -150
        {136, -100.00, 5000, "-100.00"},
        {136, 500.00, 65000, "500.00"},
        {67, 0.050, 50, "0.050"},       // potentiometer: thousandths
        {67, 10.0, 10000, "10.000"},
        {1, 100, 400, "100"},           // anything else: whole units from -300
        {17, -200, 100, "-200"},
        {0, 0, 300, "0"},               // no graduation chosen yet
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(MapleRangeWord(c.inputTypeCode, c.value), c.word) << c.inputTypeCode << " " << c.value;
        EXPECT_EQ(MapleRangeText(c.inputTypeCode, c.word), QString::fromLatin1(c.shown)) << c.inputTypeCode;
    }
    // Whole-unit ranges keep no fraction: the device cannot hold it.
    EXPECT_EQ(MapleRangeWord(17, 100.7), 400);
    // -100.7 + 300 = 199.3 is cut toward zero to 199, as 400.7 gives 400 above.
    EXPECT_EQ(MapleRangeWord(17, -100.7), 199);
}

TEST(MapleCodes, DeviceWordsTruncateButKeepExactlyTypedDecimals)
{
    // 1.005 × 1000 must give 1005 although the product falls just below it, while 1004.9 still
    // drops to 1004; NaN becomes 0 and values past the int range saturate at its limits.
    const struct {
        double scaled;
        int word;
    } cases[] = {
        {1.005 * 1000, 1005},  // 1004.9999999999999 in binary
        {4.001 * 1000, 4001},
        {(2.5 + 10) * 256, 3200},
        {1004.9, 1004},
        {-3.7, -3},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e20, std::numeric_limits<int>::max()},
        {-1e20, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceWordFromScaled(c.scaled), c.word) << c.scaled;
}

TEST(MapleCodes, DampingSettingsAndCodes)
{
    // Setting n is stored as codes[n]; 9 is no code, so its text falls back to "10" with the
    // out-of-range codes.
    const int codes[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 14};
    for (int setting = 0; setting < 10; ++setting) {
        EXPECT_EQ(MapleDampingCode(setting), codes[setting]) << setting;
        EXPECT_EQ(MapleDampingText(codes[setting]), QString::number(setting)) << setting;
    }
    for (int setting : {10, 11, -1})
        EXPECT_EQ(MapleDampingCode(setting), 16) << setting;
    for (int code : {16, 9, 0, 255})
        EXPECT_EQ(MapleDampingText(code), QStringLiteral("10")) << code;
}

TEST(MapleCodes, DeviceTypesByInputKindAndCode)
{
    const struct {
        const char* inputType;
        int code;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"RTD", 1, "Thermal Res", "热电阻型"},  {"TC", 2, "Thermocouple", "热电偶型"},
        {"UniV", 3, "Universal", "通用型"},     {"R", 4, "Potentiometer", "电位器"},
        {"mV", 5, "Millivolt", "毫伏"},
    };
    // g_strLanguage is global, so it is saved here and restored at the end.
    const QString saved = g_strLanguage;
    for (const auto& c : cases) {
        EXPECT_EQ(MapleDeviceTypeCode(QString::fromLatin1(c.inputType)), c.code);
        g_strLanguage = QStringLiteral("English");
        EXPECT_EQ(MapleDeviceTypeText(c.code), QString::fromUtf8(c.english));
        g_strLanguage = QStringLiteral("Chinese");
        EXPECT_EQ(MapleDeviceTypeText(c.code), QString::fromUtf8(c.chinese));
    }
    EXPECT_EQ(MapleDeviceTypeCode(QStringLiteral("rtd")), 1);
    EXPECT_EQ(MapleDeviceTypeCode(QString()), 1);
    // The loop leaves the language Chinese, so code 0 is checked against the Chinese unknown text;
    // 6 is then checked in English.
    EXPECT_EQ(MapleDeviceTypeText(0), QStringLiteral("类型未知"));
    g_strLanguage = QStringLiteral("English");
    EXPECT_EQ(MapleDeviceTypeText(6), QStringLiteral("Unknown"));
    g_strLanguage = saved;
}
