/*
 * Defines the Alder isolator input page: register addresses, the type codes, the milliamp and volt
 * ranges each end switches between, and the type lists each model value offers. The constructor
 * passes these to AddSignalRows, which chooses the list and starting unit from the current model's
 * input type. CheckAll defers to CheckSpan. Each range end has separate registers for current and
 * for voltage.
 */
#include "ConfigAlderInputInfoDlg.h"

#include "CConfigXmlData.h"

namespace {

constexpr int kInputType = 0x0118;
constexpr int kLowerMilliamp = 0x0126;
constexpr int kUpperMilliamp = 0x0128;
constexpr int kLowerVolt = 0x012A;
constexpr int kUpperVolt = 0x012C;

// The input type texts are the same in both languages.
constexpr CodeText kInputTypes[] = {
    {CAlderTypeCombo::kCurrent, "电流"},
    {CAlderTypeCombo::kVoltage, "电压"},
    {CAlderTypeCombo::kBipolarVoltage, "±电压"},
};

constexpr double kMicroamps = CAlderRangeEdit::kMicroampsPerMilliamp;
constexpr double kSteps = CAlderRangeEdit::kStepsPerVolt;

using Range = CSignalRangeEdit::UnitRange;
// The ends switch between these ranges as the type changes; each range has its own register,
// limits and bilingual message.
const Range kUpperInMilliamps{kUpperMilliamp, kMicroamps, false, 0.0f, 20.0f,
                              "Input upper limit shall between0～20mA", "输入上限应在0～20mA之间"};
const Range kUpperInVolts{kUpperVolt, kSteps, true, -10.0f, 10.0f,
                          "Input upper limit shall between-10～10V", "输入上限应在-10～10V之间"};
const Range kLowerInMilliamps{kLowerMilliamp, kMicroamps, false, 0.0f, 20.0f,
                              "Input lower limit shall between0～20mA", "输入下限应在0～20mA之间"};
const Range kLowerInVolts{kLowerVolt, kSteps, true, -10.0f, 10.0f,
                          "Input lower limit shall between-10～10V", "输入下限应在-10～10V之间"};

constexpr const char* kBipolarItems[] = {"±电压"};
constexpr const char* kUniversalItems[] = {"电压", "电流"};
// "负电压" offers only the bipolar voltage, in V; "通用" offers voltage, then current, starting in mA.
// Any other model value gives an empty list.
const ConfigAlderPage::TypeOffer kOffers[] = {
    {"负电压", kBipolarItems, SignalUnit::Volt},
    {"通用", kUniversalItems, SignalUnit::Milliamp},
};

constexpr ParamNames kNames[] = {
    {"InputType", "输入类型", "Input Type"},
    {"InputUpper", "输入上限", "Upper Range"},
    {"InputLower", "输入下限", "Lower Range"},
};

} // namespace

ConfigAlderInputInfoDlg::CObjInputType::CObjInputType() : CAlderTypeCombo(kInputType, kInputTypes, {}) {}

bool ConfigAlderInputInfoDlg::CObjInputType::Upload(CCommManager* manager)
{
    int code = 0;
    // A failed read returns false and leaves valueText unchanged.
    if (!ReadCode(manager, code))
        return false;
    // A code above kBipolarVoltage leaves the shown type as it was and still reports success.
    if (code <= kBipolarVoltage)
        valueText = TextOf(code);
    return true;
}

ConfigAlderInputInfoDlg::CObjInputUpper::CObjInputUpper() : CAlderRangeEdit(kUpperInMilliamps, kUpperInVolts) {}
ConfigAlderInputInfoDlg::CObjInputLower::CObjInputLower() : CAlderRangeEdit(kLowerInMilliamps, kLowerInVolts) {}

ConfigAlderInputInfoDlg::ConfigAlderInputInfoDlg(CCommManager* manager, QWidget* parent) : ConfigAlderPage(manager, parent)
{
    SetTitles("输入", "Input");
    AddSignalRows(m_inputType, m_inputUpper, m_inputLower, kOffers, ConfigData().currentModel.SAlder.inputType, kNames);
    CheckAllBoxes(true);
}

bool ConfigAlderInputInfoDlg::CheckAll()
{
    // The message uses 不等 as written, and it is shown in both languages.
    return CheckSpan(m_inputUpper, m_inputLower, "输入量程上限不等低于输入量程下限！");
}
