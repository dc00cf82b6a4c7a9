#include "Language.h"
#include "MapleMonitorValues.h"
#include "MapleRange.h"

#include <gtest/gtest.h>

#include <optional>

using namespace MapleMonitorValues;

TEST(MapleMonitorValues, TemperatureWordsFollowTheProcessorsWordOrder)
{
    struct Case {
        const char* solutionMCU;
        uint16_t first;
        uint16_t second;
        HighWord high;
        const char* shown;
    };
    const Case cases[] = {
        // Low word first: h = 1, l = 0x1234: (65536 + 4660) / 256 - 300 = -25.796875.
        {"Aducm361", 0x1234, 0x0001, HighWord::LowByteOnly, "-25.80"},
        {"C8051F350", 0x0001, 0x1234, HighWord::LowByteOnly, "-25.80"},
        {"C8051F350", 0x0001, 17664, HighWord::LowByteOnly, "25.00"},
        // The measured temperature drops the flags above the high word's low byte ...
        {"C8051F350", 0x0301, 17664, HighWord::LowByteOnly, "25.00"},
        // ... the cold junction's high word counts whole: 0x0301 x 256 more degrees.
        {"C8051F350", 0x0301, 17664, HighWord::Whole, "196633.00"},
        {"Aducm361", 17664, 0x0301, HighWord::Whole, "196633.00"},
        {"", 0, 0, HighWord::Whole, "-300.00"},
    };
    for (const Case& c : cases) {
        const double value = AssembledTemperature(c.first, c.second, WordOrderOf(QString::fromLatin1(c.solutionMCU)), c.high);
        EXPECT_EQ(QString::asprintf("%.2f", value), QString::fromLatin1(c.shown)) << c.solutionMCU << " " << c.first;
    }
}

TEST(MapleMonitorValues, RangeWordByGraduationCode)
{
    struct Case {
        int inputTypeCode;
        const char* text;
        std::optional<int> word;  // none: the register cannot hold it
    };
    const Case cases[] = {
        {1, "123.9", 423},     // whole degrees from -300
        {1, "-50.7", 250},     // the fraction dropped toward zero
        {1, "-400", 0xFF9C},   // below -300: a negative word in two's complement
        {1, "-33068", 0x8000},
        {1, "-33069", std::nullopt},
        {1, "32467", 32767},
        {1, "32468", std::nullopt},
        {1, "99999999999", std::nullopt},
        {136, "12.9", 16200},  // whole millivolts in hundredths from -150
        {136, "-100", 5000},
        {136, "505.9", 65500},
        {136, "506", std::nullopt},
        {136, "-151", std::nullopt},
        // A potentiometer range in thousandths, as the configuration page writes it: a
        // reading of 10.000 kΩ stays 10 kΩ (its whole value plus 1000 would be 1.010 kΩ).
        {67, "10.000", 10000},
        {67, "1.005", 1005},
        {67, "65.535", 65535},
        {67, "65.536", std::nullopt},
        {67, "123.9", std::nullopt},  // 123900 would wrap to 58364
        {67, "-0.001", std::nullopt},
        {0, "", 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeWord(c.inputTypeCode, QString::fromLatin1(c.text)), c.word) << c.inputTypeCode << " " << c.text;
}

TEST(MapleMonitorValues, SecondChannelTemperatureSpreadsItsRangeOverTheOutput)
{
    struct Case {
        double milliamperes;
        int inputTypeCode;
        int upperWord;
        int lowerWord;
        const char* shown;
    };
    const Case cases[] = {
        {4.0, 1, 400, 300, "0.00"},      // 0 to 100 °C
        {20.0, 1, 400, 300, "100.00"},
        {8.0, 1, 400, 300, "25.00"},
        {12.0, 136, 25000, 15000, "50.00"},  // 0 to 100 mV
        {12.0, 67, 10000, 0, "5.00"},         // 0 to 10 kΩ
        {3.6, 1, 400, 300, "-2.50"},          // below 4 mA: below the range
        {12.0, 1, 400, 0xFF9C, "-150.00"},    // -400 to 100 °C: a range word in two's complement
    };
    for (const Case& c : cases) {
        const double value = OutputBasedTemperature(c.milliamperes, MapleRangeValue(c.inputTypeCode, c.upperWord),
                                                    MapleRangeValue(c.inputTypeCode, c.lowerWord));
        EXPECT_EQ(QString::asprintf("%.2f", value), QString::fromLatin1(c.shown)) << c.milliamperes << " " << c.inputTypeCode;
    }
}

TEST(MapleMonitorValues, MillivoltsAndNotApplicableText)
{
    EXPECT_DOUBLE_EQ(Millivolts(15100), 1.0);
    EXPECT_DOUBLE_EQ(Millivolts(0), -150.0);
    const QString saved = g_strLanguage;
    g_strLanguage = QStringLiteral("English");
    EXPECT_EQ(NotApplicableText(), QStringLiteral("Forbidden"));
    g_strLanguage = QStringLiteral("Chinese");
    EXPECT_EQ(NotApplicableText(), QStringLiteral("禁用"));
    g_strLanguage = saved;
}
