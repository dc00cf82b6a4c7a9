/*
 * Checks the text lookups for diagnosis, alarm and unit codes against tables of expected strings.
 * Each test feeds codes inside the known sets, in their gaps and beyond their ends, and expects
 * the shared fallback text for every unknown code. The unit test then switches to English with
 * LanguageScope to check that only the fallback changes with the language.
 */
#include "CedarCodes.h"
#include "ParamFakes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Expected text per diagnosis code; codes left out of the map (3, 22 to 30, and anything above 48)
// must give the fallback text.
const std::map<int, const char*> kDiagnosis = {
    {0, "正常无故障"},
    {1, "主机12V电源超限"},
    {2, "主机3.3V电源超限"},
    {4, "内部通讯故障"},
    {5, "从机传感器类型错误"},
    {6, "内部通讯CRC校验错误"},
    {7, "主机内部计算错误"},
    {8, "主机内部存在诊断未进行"},
    {9, "主机EEPROM校验错误"},
    {10, "主机flash校验CRC错误"},
    {11, "主机ram检查校验故障"},
    {12, "通讯帧错误"},
    {13, "输出故障"},
    {14, "主机程序顺序错误"},
    {15, "主机中断向量跳转错误"},
    {16, "主机堆栈溢出"},
    {17, "主机指令集故障"},
    {18, "主机通用寄存器故障"},
    {19, "主机特殊功能寄存器故障"},
    {20, "主机内部地址总线故障"},
    {21, "主机内部数据总线故障"},
    {31, "从机7V电源电压超限"},
    {32, "从机3.3V电源电压超限"},
    {33, "从机输入采样CH1故障"},
    {34, "从机输入采样CH2故障"},
    {35, "从机EEPROM校验错误"},
    {36, "输入采样基准错误"},
    {37, "从机flash的CRC校验错误"},
    {38, "从机ram检查校验故障"},
    {39, "从机参考电阻阻值出现漂移"},
    {40, "从机程序顺序出错"},
    {41, "从机中断向量跳转错误"},
    {42, "从机堆栈溢出"},
    {43, "从机指令集故障"},
    {44, "从机通用寄存器故障"},
    {45, "从机特殊功能寄存器故障"},
    {46, "从机内部地址总线故障"},
    {47, "从机内部数据总线故障"},
    {48, "从机内部存在诊断未进行"},
};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(CedarCodes, DiagnosisTextOfEveryCodeUpToAndBeyondTheTable)
{
    // Walking 0..60 covers every gap in the map and twelve codes past its last key, 48.
    for (int code = 0; code <= 60; ++code) {
        const auto known = kDiagnosis.find(code);
        EXPECT_EQ(DiagnosisText(static_cast<uint16_t>(code)), known == kDiagnosis.end() ? Utf8("未知") : Utf8(known->second))
            << code;
    }
    EXPECT_EQ(DiagnosisText(0xFFFF), Utf8("未知"));
    // If only the low byte were used, 256 would read as code 0 and give the no-fault text instead
    // of the fallback.
    EXPECT_EQ(DiagnosisText(256), Utf8("未知")) << "all 16 bits count";
}

TEST(CedarCodes, AlarmTablesOfCalibrationAndMonitorPages)
{
    struct Row {
        int code;
        const char* calibration;
        const char* monitor;
    };
    // The two tables agree up to 6 and then diverge: the calibration table has two extra entries
    // at 7 and 8, so the entries it shares with the monitor table sit two codes higher (monitor 7
    // is calibration 9). Monitor 10 has no calibration counterpart, and each table falls back from
    // its first unused code.
    const Row rows[] = {
        {0, "正常", "正常"},
        {1, "输入CH1断线", "输入CH1断线"},
        {2, "输入CH2断线", "输入CH2断线"},
        {3, "输入短路", "输入短路"},
        {4, "冷端Pt100短路", "冷端Pt100短路"},
        {5, "上限告警", "上限告警"},
        {6, "下限告警", "下限告警"},
        {7, "冷端下限溢出", "计算故障"},
        {8, "冷端上限溢出", "查表上限溢出"},
        {9, "计算故障", "查表下限溢出"},
        {10, "查表上限溢出", "输出故障"},
        {11, "查表下限溢出", "未知"},
        {12, "未知", "未知"},
        {0x100, "未知", "未知"},
        {0xFFFF, "未知", "未知"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AlarmText(static_cast<uint16_t>(row.code), AlarmTable::Calibration), Utf8(row.calibration)) << row.code;
        EXPECT_EQ(AlarmText(static_cast<uint16_t>(row.code), AlarmTable::Monitor), Utf8(row.monitor)) << row.code;
    }
}

TEST(CedarCodes, UnitTextsOfMeasuredValuesAndRangePoints)
{
    struct Row {
        int code;
        const char* unit;
        const char* rangeUnit;
    };
    // Range units follow the plain units except for 64, 65 and unknown codes, where RangeUnitText
    // gives the degree-Celsius unit instead.
    const Row rows[] = {
        {32, "℃", "℃"},   {33, "℉", "℉"},     {34, "R", "R"},       {35, "K", "K"},
        {49, "mV", "mV"},   {50, "V", "V"},       {64, "mA", "℃"},     {65, "A", "℃"},
        {161, "Ω", "Ω"}, {162, "kΩ", "kΩ"}, {163, "MΩ", "MΩ"}, {0, "未知", "℃"},
        {31, "未知", "℃"}, {255, "未知", "℃"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UnitText(static_cast<uint8_t>(row.code)), Utf8(row.unit)) << row.code;
        EXPECT_EQ(RangeUnitText(static_cast<uint8_t>(row.code)), Utf8(row.rangeUnit)) << row.code;
    }
    // In English the unknown-unit text becomes the English fallback exactly as spelled here, while
    // real unit symbols and the range fallback stay the same.
    LanguageScope english("English");
    EXPECT_EQ(UnitText(0), QStringLiteral("Unkown"));
    EXPECT_EQ(UnitText(64), QStringLiteral("mA"));
    EXPECT_EQ(RangeUnitText(0), Utf8("℃"));
}
