/*
 * Shows the live values of Maple isolators, read from Regular registers. Each read-back asks
 * Applies() about the configured input type and channel layout. It then either reads and formats
 * its value or shows the not-applicable text, and reports success either way. A channel 1 range
 * point calibrates from the measured quantity and saves the value as an encoded range word.
 * Channel 2 points show the not-applicable text and write nothing. The constructor builds rows to
 * suit the model's channel count and input type, and CheckAll adds channel 1's span check after
 * the per-end checks.
 */
#include "MonitMapleValueDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CrtNumber.h"
#include "Language.h"
#include "MapleMonitorValues.h"
#include "MapleRange.h"
#include "RegularCommands.h"

namespace {

using namespace MapleMonitorValues;

// Registers (Regular addresses) of the live values.
constexpr int kTemperatureFirst = 362;
constexpr int kTemperatureSecond = 364;
constexpr int kColdJunctionFirst = 366;
constexpr int kColdJunctionSecond = 368;
constexpr int kResistanceCH1 = 378;
constexpr int kResistanceCH2 = 376;
constexpr int kMillivoltsCH1 = 382;
constexpr int kMillivoltsCH2 = 380;
constexpr int kOutputCH1 = 386;
constexpr int kOutputCH2 = 258;
// Only the output-based channel 2 temperature of two-in-two-out models reads these range
// registers.
constexpr int kLowerCH2 = 260;
constexpr int kUpperCH2 = 262;
// Only the graduation code is wanted from this register; the read passes null for the other byte.
constexpr int kYearAndGraduation = 272;

// Output words are in µA: a word of 12000 reads as 12000 / 1000 = 12.000 mA with "%.3f".
constexpr double kMicroamperes = 1000.0;
// Resistance words are in hundredths: a word of 10000 reads as 100.000.
constexpr double kHundredths = 100.0;

// Read anew on every call, so each upload follows the model configured at that moment.
const SMapleZorvBlock& Model()
{
    return ConfigData().currentModel.SMapleZorv;
}

// The match is exact, so case counts.
bool InputIs(const char* inputType)
{
    return Model().inputType == QLatin1String(inputType);
}

// A "1In2Out" model is neither one-in-one-out nor two-in-two-out. Its channel 2 rows are built,
// its channel 2 output reads its own register, and its channel 2 resistance and millivolts read
// channel 1's registers.
bool IsOneInOneOut()
{
    return Model().numOfCH == QLatin1String("1In1Out");
}

bool IsTwoInTwoOut()
{
    return Model().numOfCH == QLatin1String("2In2Out");
}

QString Shown(const char* format, double value)
{
    return QString::asprintf(format, value);
}

bool ReadWord(CCommManager& manager, int address, int& word)
{
    return manager.ReadRegularParam(address, RegularCommand::kRead, word);
}

// A word divided by its unit, e.g. µA to mA.
bool ReadScaled(CCommManager& manager, int address, double unit, const char* format, QString& text)
{
    int word = 0;
    if (!ReadWord(manager, address, word))
        return false;
    // The division is done in double because the unit is a double: 12345 / 1000.0 gives 12.345.
    text = Shown(format, word / unit);
    return true;
}

bool ReadMillivolts(CCommManager& manager, int address, QString& text)
{
    int word = 0;
    if (!ReadWord(manager, address, word))
        return false;
    text = Shown("%.2f", Millivolts(word));
    return true;
}

// Both words must be read before the value is assembled. If either read fails, the function
// returns false and leaves the text unchanged. The word order depends on the model's MCU, and the
// high-word mode depends on the caller: the measured temperature uses LowByteOnly and the cold
// junction uses Whole.
bool ReadTemperature(CCommManager& manager, int firstAddress, int secondAddress, HighWord high, QString& text)
{
    int first = 0;
    int second = 0;
    if (!ReadWord(manager, firstAddress, first) || !ReadWord(manager, secondAddress, second))
        return false;
    // The casts keep the low 16 bits of each word.
    const double value = AssembledTemperature(static_cast<uint16_t>(first), static_cast<uint16_t>(second),
                                              WordOrderOf(Model().solutionMCU), high);
    text = Shown("%.2f", value);
    return true;
}

bool ReadMeasuredTemperature(CCommManager& manager, QString& text)
{
    return ReadTemperature(manager, kTemperatureFirst, kTemperatureSecond, HighWord::LowByteOnly, text);
}

// Channel 2 of a two-channel device: its output current over its range.
bool ReadOutputBasedTemperature(CCommManager& manager, QString& text)
{
    int output = 0;
    quint8 graduationCode = 0;
    int upper = 0;
    int lower = 0;
    // The reads stop at the first failure; any failure leaves the text unchanged. Both range ends
    // are decoded with the same graduation code.
    if (!ReadWord(manager, kOutputCH2, output)
        || !manager.ReadRegularBytes(kYearAndGraduation, RegularCommand::kRead, nullptr, &graduationCode)
        || !ReadWord(manager, kUpperCH2, upper) || !ReadWord(manager, kLowerCH2, lower))
        return false;
    const double value = OutputBasedTemperature(output / kMicroamperes, MapleRangeValue(graduationCode, upper),
                                                MapleRangeValue(graduationCode, lower));
    text = Shown("%.2f", value);
    return true;
}

// Resistance models give kΩ and millivolt models give mV; every other input type, including TC,
// RTD and UniV, gives ℃.
const char* RangeUnit()
{
    if (InputIs("R"))
        return "kΩ";
    if (InputIs("mV"))
        return "mV";
    return "℃";
}

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

} // namespace

bool MonitMapleValueDlg::s_selectAllVariables = false;

// ---- Range points ----

MonitMapleValueDlg::Channel1RangePoint::Channel1RangePoint(End end, int rangeAddress)
    : MonitorRangePoint(end, &ModelVersionRecord::currentGraduationMapleZorv), m_rangeAddress(rangeAddress)
{
}

bool MonitMapleValueDlg::Channel1RangePoint::Calibrate(CCommManager* manager)
{
    QString text;
    // The temperature is read first on every model. On R and mV models it must still succeed, even
    // though the value it gives is then replaced.
    if (!ReadMeasuredTemperature(*manager, text))
        return false;
    // Resistance and millivolt models range over what they measure, not a temperature.
    if (InputIs("R") && !ReadScaled(*manager, kResistanceCH1, kHundredths, "%.3f", text))
        return false;
    if (InputIs("mV") && !ReadMillivolts(*manager, kMillivoltsCH1, text))
        return false;
    // valueText changes only after every read has succeeded, so a failed calibration keeps the
    // previous value.
    valueText = text;
    return true;
}

bool MonitMapleValueDlg::Channel1RangePoint::SaveValue(CCommManager* manager)
{
    const std::optional<int> word = HeldRangeWord();
    // When the value cannot be stored, HeldRangeWord has already shown a message, and nothing is
    // written.
    return word && manager->WriteRegularParam(m_rangeAddress, RegularCommand::kWrite, *word);
}

bool MonitMapleValueDlg::Channel1RangePoint::CheckCaliLimit()
{
    const GraduationRecord& graduation = Graduation();
    // A value the user lets through beyond the sensor's limits must still fit the register.
    return CheckCalibration(graduation.max, graduation.min) && HeldRangeWord().has_value();
}

std::optional<int> MonitMapleValueDlg::Channel1RangePoint::HeldRangeWord() const
{
    const GraduationRecord& graduation = Graduation();
    // RangeWord encodes the text for the graduation's input type code and gives no word when the
    // register cannot hold it.
    const std::optional<int> word = RangeWord(graduation.inputTypeCode, valueText);
    if (word)
        return word;
    const MapleRangeWords held = MapleRangeWordsOf(graduation.inputTypeCode);
    // The message lists the storable range as lowest~highest followed by the unit, with both ends
    // decoded from the held words.
    const QString allowed = MapleRangeText(graduation.inputTypeCode, held.lowest) + QStringLiteral("~")
                            + MapleRangeText(graduation.inputTypeCode, held.highest) + graduation.unit;
    // The message is in English when the language is English, otherwise in Chinese with the
    // point's Chinese caption.
    RefuseReading(IsEnglish() ? QStringLiteral("The range value %1 cannot be stored in the device (%2)")
                                    .arg(valueText.trimmed(), allowed)
                              : QStringLiteral("%1的值%2超出仪表可保存的范围（%3）")
                                    .arg(captionChinese, valueText.trimmed(), allowed));
    return std::nullopt;
}

MonitMapleValueDlg::Channel2RangePoint::Channel2RangePoint(End end)
    : MonitorRangePoint(end, &ModelVersionRecord::currentGraduationMapleZorv)
{
}

bool MonitMapleValueDlg::Channel2RangePoint::Calibrate(CCommManager*)
{
    // No request is sent to the device; the manager is not used.
    valueText = NotApplicableText();
    return true;
}

bool MonitMapleValueDlg::Channel2RangePoint::SaveValue(CCommManager*)
{
    // A save always counts as successful for channel 2 points without writing anything.
    return true;
}

// ---- Read-back values ----

bool MonitMapleValueDlg::MapleReadBack::Upload(CCommManager* manager)
{
    // A value that does not apply still reports success, so the pass does not count it as a failed
    // read.
    if (Applies())
        return Read(*manager);
    valueText = NotApplicableText();
    return true;
}

bool MonitMapleValueDlg::CObjGetValuePVCH1::Applies() const
{
    // Channel 2 inherits this rule: no temperature on resistance or millivolt models.
    return !InputIs("R") && !InputIs("mV");
}

bool MonitMapleValueDlg::CObjGetValuePVCH1::Read(CCommManager& manager)
{
    return ReadMeasuredTemperature(manager, valueText);
}

bool MonitMapleValueDlg::CObjGetValuePVCH2::Read(CCommManager& manager)
{
    // A two-in-two-out model has no measured temperature for channel 2 in the registers used here,
    // so it is worked out from the channel 2 output. Other layouts repeat channel 1's reading.
    return IsTwoInTwoOut() ? ReadOutputBasedTemperature(manager, valueText) : CObjGetValuePVCH1::Read(manager);
}

bool MonitMapleValueDlg::CObjGetValueOutCH1::Read(CCommManager& manager)
{
    return ReadScaled(manager, kOutputCH1, kMicroamperes, "%.3f", valueText);
}

// The second output has its own register on every model that has one, also with one input.
bool MonitMapleValueDlg::CObjGetValueOutCH2::Read(CCommManager& manager)
{
    return ReadScaled(manager, IsOneInOneOut() ? kOutputCH1 : kOutputCH2, kMicroamperes, "%.3f", valueText);
}

bool MonitMapleValueDlg::CObjGetValueRTDCH1::Applies() const
{
    // Channel 2 inherits this rule.
    return !InputIs("mV");
}

bool MonitMapleValueDlg::CObjGetValueRTDCH1::Read(CCommManager& manager)
{
    return ReadScaled(manager, kResistanceCH1, kHundredths, "%.3f", valueText);
}

bool MonitMapleValueDlg::CObjGetValueRTDCH2::Read(CCommManager& manager)
{
    // Only two-in-two-out models have their own channel 2 resistance register.
    return ReadScaled(manager, IsTwoInTwoOut() ? kResistanceCH2 : kResistanceCH1, kHundredths, "%.3f", valueText);
}

bool MonitMapleValueDlg::CObjGetValueMVCH1::Applies() const
{
    // The constructor builds the millivolt rows for R models (hasMillivolts is false only for
    // RTD), and this rule makes those rows show the not-applicable text.
    return !InputIs("R") && !InputIs("RTD");
}

bool MonitMapleValueDlg::CObjGetValueMVCH1::Read(CCommManager& manager)
{
    return ReadMillivolts(manager, kMillivoltsCH1, valueText);
}

// A two-channel thermocouple device measures its second channel's millivolts nowhere.
bool MonitMapleValueDlg::CObjGetValueMVCH2::Applies() const
{
    return CObjGetValueMVCH1::Applies() && !(InputIs("TC") && IsTwoInTwoOut());
}

bool MonitMapleValueDlg::CObjGetValueMVCH2::Read(CCommManager& manager)
{
    // Only two-in-two-out models have their own channel 2 millivolt register.
    return ReadMillivolts(manager, IsTwoInTwoOut() ? kMillivoltsCH2 : kMillivoltsCH1, valueText);
}

bool MonitMapleValueDlg::CObjGetValueCJCCH1::Applies() const
{
    // Cold junction rows are built for every input except RTD, so R and mV models show the
    // not-applicable text there.
    return InputIs("TC") || InputIs("UniV");
}

bool MonitMapleValueDlg::CObjGetValueCJCCH1::Read(CCommManager& manager)
{
    // The high word counts whole here, unlike the measured temperature.
    return ReadTemperature(manager, kColdJunctionFirst, kColdJunctionSecond, HighWord::Whole, valueText);
}

// One cold junction serves both channels of a one-input device.
bool MonitMapleValueDlg::CObjGetValueCJCCH2::Applies() const
{
    // On two-in-two-out models the channel 2 cold junction row shows the not-applicable text.
    return CObjGetValueCJCCH1::Applies() && !IsTwoInTwoOut();
}

// ---- The page ----

MonitMapleValueDlg::MonitMapleValueDlg(CCommManager* manager, QWidget* parent)
    : MonitorValuePage(manager, parent, &ModelVersionRecord::currentGraduationMapleZorv, true)
{
    // All these flags and units come from the configuration at build time. A later change of model
    // needs a new page.
    const bool secondChannel = !IsOneInOneOut();
    const bool secondRange = IsTwoInTwoOut() || Model().numOfCH == QLatin1String("1In2Out");
    const bool hasMillivolts = !InputIs("RTD");
    const char* resistanceUnit = InputIs("R") ? "kΩ" : "Ω";
    const char* rangeUnit = RangeUnit();

    const SelectAllToggle selectVariables{ToggleGroup::Variables, &s_selectAllVariables,
                                          Caption("Select All", "全部选中"), Caption("Select All", "全部选中"),
                                          Caption("Select None", "全不选")};
    // The flags follow the channel count and input type. A row given to the group still checks
    // Applies() on each upload.
    AddReadBackGroup(
        {
            {&getValuePVCH1, "GetValuePVCH1", "CH1测量温度上传", Caption("CH1 Temperature", "测量温度CH1"), "℃"},
            {&getValuePVCH2, "GetValuePVCH2", "CH2测量温度上传", Caption("CH2 Temperature", "测量温度CH2"), "℃",
             secondChannel},
            {&getValueOutCH1, "GetValueOutCH1", "CH1输出电流上传", Caption("CH1 Current Out", "输出电流CH1"), "mA"},
            {&getValueOutCH2, "GetValueOutCH2", "CH2输出电流上传", Caption("CH2 Current Out", "输出电流CH2"), "mA",
             secondChannel},
            {&getValueRTDCH1, "GetValueRTDCH1", "CH1测量阻值上传", Caption("CH1 Resistance", "测量阻值CH1"),
             resistanceUnit},
            {&getValueRTDCH2, "GetValueRTDCH2", "CH2测量阻值上传", Caption("CH2 Resistance", "测量阻值CH2"),
             resistanceUnit, secondChannel},
            {&getValueMVCH1, "GetValueMVCH1", "CH1测量mV上传", Caption("CH1 Potential Diff", "测量毫伏CH1"), "mV",
             hasMillivolts},
            {&getValueMVCH2, "GetValueMVCH2", "CH2测量mV上传", Caption("CH2 Potential Diff", "测量毫伏CH2"), "mV",
             hasMillivolts && secondChannel},
            {&getValueCJCCH1, "GetValueCJCCH1", "CH1冷端温度上传", Caption("CH1 Cold TEMP", "冷端温度CH1"), "℃",
             hasMillivolts},
            {&getValueCJCCH2, "GetValueCJCCH2", "CH2冷端温度上传", Caption("CH2 Cold TEMP", "冷端温度CH2"), "℃",
             hasMillivolts && secondChannel},
        },
        selectVariables);
    // Only the captions change: a one-in-one-out model drops the CH1 prefix from its range rows.
    const bool single = IsOneInOneOut();
    // The channel 1 points are always added; the channel 2 points follow secondRange.
    AddPointRows({
        {&caliTemUpperCH1, "CaliTemUpperCH1", "CH1量程上限校准",
         single ? Caption("Range Upper", "量程上限") : Caption("CH1 Upper", "量程上限CH1"), PointGrid(), true, rangeUnit},
        {&caliTemLowerCH1, "CaliTemLowerCH1", "CH1量程下限校准",
         single ? Caption("Range Lower", "量程下限") : Caption("CH1 Lower", "量程下限CH1"), PointGrid(), true, rangeUnit},
        {&caliTemUpperCH2, "CaliTemUpperCH2", "CH2量程上限校准", Caption("CH2 Upper", "量程上限CH2"), PointGrid(),
         secondRange, rangeUnit},
        {&caliTemLowerCH2, "CaliTemLowerCH2", "CH2量程下限校准", Caption("CH2 Lower", "量程下限CH2"), PointGrid(),
         secondRange, rangeUnit},
    });
    InitialiseSelections();
}

bool MonitMapleValueDlg::CheckAll()
{
    if (!MonitorValuePage::CheckAll())
        return false;
    // Only channel 1's span is checked, because channel 2's ends are never calibrated here.
    return CheckSpan(static_cast<float>(CrtToDouble(caliTemUpperCH1.valueText)),
                     static_cast<float>(CrtToDouble(caliTemLowerCH1.valueText)));
}
