#include "MonitCedarValueDlg.h"

#include "CConfigXmlData.h"
#include "CedarCodes.h"
#include "CrtNumber.h"

namespace {

constexpr int kAlarmCode = 164;
constexpr int kDiagnosisCode = 166;

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &MonitCedarValueDlg::s_selectAllVariables,
                                       "全部选中", "全不选", "全部选中"};

} // namespace

bool MonitCedarValueDlg::s_selectAllVariables = false;

MonitCedarValueDlg::CObjGetValueDiagnosis::CObjGetValueDiagnosis() : CedarStateReadBack(kDiagnosisCode, &DiagnosisText) {}

MonitCedarValueDlg::CObjGetValueAlarm::CObjGetValueAlarm()
    : CedarStateReadBack(kAlarmCode, [](uint16_t code) { return AlarmText(code, AlarmTable::Monitor); })
{
}

MonitCedarValueDlg::MonitCedarValueDlg(CCommManager* manager, QWidget* parent)
    : MonitorValuePage(manager, parent, &ModelVersionRecord::currentGraduationCedar, false)
{
    const bool hasMillivolts = ConfigData().currentModel.SCedar.inputType != QLatin1String("RTD");
    AddReadBackGroup(
        {
            {&getValueDiagnosis, "GetValueDiagnosis", "诊断信息上传", "诊断状态", nullptr},
            {&getValueAlarm, "GetValueAlarm", "告警状态上传", "告警状态", nullptr},
            {&getValuePV, "GetValuePV", "温度上传", "主变量", "℃"},
            {&getValueRtd, "GetValueRtd", "RTD上传", "测量阻值", "Ω"},
            {&getValueMV, "GetValueMV", "MV上传", "测量毫伏", "mV", hasMillivolts},
            {&getValueCJC, "GetValueCJC", "CJC上传", "冷端温度", "℃", hasMillivolts},
            {&getValueOut, "GetValueOut", "输出上传", "输出电流", "mA"},
        },
        kSelectVariables);
    AddPointRows({
        {&caliTemUpper, "CaliTemUpper", "量程上限校准", "量程上限", PointGrid(), true, "℃"},
        {&caliTemLower, "CaliTemLower", "量程下限校准", "量程下限", PointGrid(), true, "℃"},
    });
    InitialiseSelections();
}

bool MonitCedarValueDlg::CheckAll()
{
    if (!MonitorValuePage::CheckAll())
        return false;
    // The range as the device keeps it: single precision.
    return CheckSpan(static_cast<float>(CrtToDouble(caliTemUpper.valueText)),
                     static_cast<float>(CrtToDouble(caliTemLower.valueText)));
}
