/*
 * Turns numeric codes that a device reports (diagnosis, alarm, unit) into display text through
 * fixed code-to-text tables. Each public function searches one table and falls back to a fixed
 * text when the code is absent.
 */
#include "CedarCodes.h"

#include "Language.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodeText {
    uint16_t code;
    const char* text;  // UTF-8
};

// The codes have gaps: 3 and 22 to 30 are absent, so they read as unknown.
constexpr CodeText kDiagnosisTexts[] = {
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

constexpr CodeText kCalibrationAlarmTexts[] = {
    {0, "正常"},          {1, "输入CH1断线"},  {2, "输入CH2断线"},  {3, "输入短路"},
    {4, "冷端Pt100短路"}, {5, "上限告警"},     {6, "下限告警"},     {7, "冷端下限溢出"},
    {8, "冷端上限溢出"},  {9, "计算故障"},     {10, "查表上限溢出"}, {11, "查表下限溢出"},
};

// From code 7 on, this table differs from the calibration one, so the same code gives different
// text depending on the table chosen.
constexpr CodeText kMonitorAlarmTexts[] = {
    {0, "正常"},          {1, "输入CH1断线"},  {2, "输入CH2断线"},  {3, "输入短路"},
    {4, "冷端Pt100短路"}, {5, "上限告警"},     {6, "下限告警"},     {7, "计算故障"},
    {8, "查表上限溢出"},  {9, "查表下限溢出"}, {10, "输出故障"},
};

constexpr CodeText kUnitTexts[] = {
    {32, "℃"}, {33, "℉"}, {34, "R"},   {35, "K"},   {49, "mV"},  {50, "V"},
    {64, "mA"}, {65, "A"}, {161, "Ω"}, {162, "kΩ"}, {163, "MΩ"},
};

// Range points are temperatures, voltages or resistances; a current unit is not one of them.
constexpr CodeText kRangeUnitTexts[] = {
    {33, "℉"}, {34, "R"}, {35, "K"}, {49, "mV"}, {50, "V"}, {161, "Ω"}, {162, "kΩ"}, {163, "MΩ"},
};

constexpr char kUnknown[] = "未知";
constexpr char kCelsius[] = "℃";

template <std::size_t N>
const char* Find(const CodeText (&table)[N], uint16_t code)
{
    // This is a linear search in which the first entry with the code wins, so a later duplicate
    // code in a table is never used.
    const auto* entry = std::find_if(std::begin(table), std::end(table), [code](const CodeText& e) { return e.code == code; });
    return entry == std::end(table) ? nullptr : entry->text;
}

template <std::size_t N>
QString TextOr(const CodeText (&table)[N], uint16_t code, const QString& fallback)
{
    const char* text = Find(table, code);
    // Table texts are decoded as UTF-8; the fallback is returned as given.
    return text ? QString::fromUtf8(text) : fallback;
}

} // namespace

QString DiagnosisText(uint16_t code)
{
    return TextOr(kDiagnosisTexts, code, QString::fromUtf8(kUnknown));
}

QString AlarmText(uint16_t code, AlarmTable table)
{
    const QString unknown = QString::fromUtf8(kUnknown);
    // Any table value other than Calibration uses the monitor table.
    return table == AlarmTable::Calibration ? TextOr(kCalibrationAlarmTexts, code, unknown)
                                            : TextOr(kMonitorAlarmTexts, code, unknown);
}

// The byte code is widened to the table's 16-bit codes; an absent code gets the translated unknown
// text.
QString UnitText(uint8_t code)
{
    // Spelled as the program has always shown it: station logs and scripts compare it.
    return TextOr(kUnitTexts, code, Tr("Unkown", kUnknown));
}

QString RangeUnitText(uint8_t code)
{
    // Any absent code falls back to ℃, including 32 and 64 (mA in the unit table), so both
    // RangeUnitText(32) and RangeUnitText(64) give ℃.
    return TextOr(kRangeUnitTexts, code, QString::fromUtf8(kCelsius));
}
