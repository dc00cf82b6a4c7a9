/*
 * Defines the Alder isolator output page in the same way as the input page: register addresses, a
 * type table with English and Chinese texts, a word-wide range for each unit, and four model
 * offers. The constructor passes these to AddSignalRows using the model's output type, and
 * CheckAll defers to CheckSpan. An unknown type code shows "UnKnown", which the item list does not
 * hold.
 */
#include "ConfigAlderOutputDlg.h"

#include "CConfigXmlData.h"

namespace {

constexpr int kOutputType = 0x0119;
constexpr int kLowerMilliamp = 0x0140;
constexpr int kUpperMilliamp = 0x0142;
constexpr int kLowerVolt = 0x0144;
constexpr int kUpperVolt = 0x0146;

// The offers below list the Chinese texts, so they must match the Chinese column here.
constexpr CodeText kOutputTypes[] = {
    {CAlderTypeCombo::kCurrent, "Current", "电流"},
    {CAlderTypeCombo::kVoltage, "Voltage", "电压"},
    {CAlderTypeCombo::kBipolarVoltage, "PVoltage", "负电压"},
};
// Spelled so in both languages; it is no item, so the check refuses it.
const CodeFallback kUnknownType{"UnKnown"};

constexpr double kMicroamps = CAlderRangeEdit::kMicroampsPerMilliamp;
constexpr double kSteps = CAlderRangeEdit::kStepsPerVolt;

// The output range has no limits of its own; a value is refused where its word would
// not hold it (14 V would wrap to a negative word).
using Range = CSignalRangeEdit::UnitRange;
// Both ends share the same limits, so only CheckSpan tells a high end from a low one.
const Range kHighInMilliamps{kUpperMilliamp, kMicroamps, false, 0.0f, 65.535f,
                             "Output upper limit shall between0～65.535mA", "输出上限应在0～65.535mA之间"};
const Range kHighInVolts{kUpperVolt, kSteps, true, -13.107f, 13.106f,
                         "Output upper limit shall between-13.107～13.106V", "输出上限应在-13.107～13.106V之间"};
const Range kLowInMilliamps{kLowerMilliamp, kMicroamps, false, 0.0f, 65.535f,
                            "Output lower limit shall between0～65.535mA", "输出下限应在0～65.535mA之间"};
const Range kLowInVolts{kLowerVolt, kSteps, true, -13.107f, 13.106f,
                        "Output lower limit shall between-13.107～13.106V", "输出下限应在-13.107～13.106V之间"};

constexpr const char* kCurrentItems[] = {"电流"};
constexpr const char* kVoltageItems[] = {"电压"};
constexpr const char* kNegativeItems[] = {"负电压"};
constexpr const char* kUniversalItems[] = {"电流", "电压"};
// Each model value gets its own list. The "通用" list puts current before voltage and starts in mA,
// the reverse of the input page's order.
const ConfigAlderPage::TypeOffer kOffers[] = {
    {"电流", kCurrentItems, SignalUnit::Milliamp},
    {"电压", kVoltageItems, SignalUnit::Volt},
    {"负电压", kNegativeItems, SignalUnit::Volt},
    {"通用", kUniversalItems, SignalUnit::Milliamp},
};

constexpr ParamNames kNames[] = {
    {"OutputType", "输出类型", "Type"},
    {"OutHigh", "输出上限", "OutHigh"},
    {"OutLow", "输出下限", "OutLow"},
};

} // namespace

// A code outside the table takes the "UnKnown" fallback.
ConfigAlderOutputDlg::CObjOutputType::CObjOutputType() : CAlderTypeCombo(kOutputType, kOutputTypes, kUnknownType) {}
ConfigAlderOutputDlg::CObjOutHigh::CObjOutHigh() : CAlderRangeEdit(kHighInMilliamps, kHighInVolts) {}
ConfigAlderOutputDlg::CObjOutLow::CObjOutLow() : CAlderRangeEdit(kLowInMilliamps, kLowInVolts) {}

ConfigAlderOutputDlg::ConfigAlderOutputDlg(CCommManager* manager, QWidget* parent) : ConfigAlderPage(manager, parent)
{
    SetTitles("输出", "Output");
    AddSignalRows(m_outputType, m_outHigh, m_outLow, kOffers, ConfigData().currentModel.SAlder.outputType, kNames);
    CheckAllBoxes(true);
}

bool ConfigAlderOutputDlg::CheckAll()
{
    // The order message here also uses 不等 and is shown in both languages.
    return CheckSpan(m_outHigh, m_outLow, "输出量程上限不等低于输出量程下限！");
}
