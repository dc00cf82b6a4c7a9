#include "MonitLarchValueDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CedarCodes.h"
#include "CedarCommands.h"
#include "CrtNumber.h"

#include <QLabel>

namespace {

using LarchReadBacks::Quantity;
using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

constexpr int kProcessValue = LarchReadBacks::kPrimaryValueRegister;

const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &MonitLarchValueDlg::s_selectAllVariables,
                                       "全部选中", "全不选", "全部选中"};

} // namespace

bool MonitLarchValueDlg::s_selectAllVariables = true;

MonitLarchValueDlg::LarchRangePoint::LarchRangePoint(End end, int limitAddress)
    : CedarRangePoint(end, kProcessValue, limitAddress)
{
}

bool MonitLarchValueDlg::LarchRangePoint::Calibrate(CCommManager* manager)
{
    quint8 unitCode = 0;
    if (!manager->ReadCedarByte(LarchReadBacks::kUnitCodeRegister, CedarCommand::kReadByte, unitCode))
        return false;
    if (auto* unit = qobject_cast<QLabel*>(extraCtrl))
        unit->setText(RangeUnitText(unitCode));
    return CedarRangePoint::Calibrate(manager);
}

bool MonitLarchValueDlg::LarchReadBack::Upload(CCommManager* manager)
{
    QString unit = unitCtrl ? unitCtrl->text() : QString();
    if (!LarchReadBacks::Upload(*manager, m_quantity, AlarmTable::Monitor, valueText, unit))
        return false;
    if (unitCtrl)
        unitCtrl->setText(unit);
    return true;
}

MonitLarchValueDlg::MonitLarchValueDlg(CCommManager* manager, QWidget* parent)
    : MonitorValuePage(manager, parent, &ModelVersionRecord::currentGraduationCedar, false)
{
    const QString& inputType = ConfigData().currentModel.SCedar.inputType;
    const bool hasMillivolts = LarchReadBacks::IsPresent(Quantity::Millivolts, inputType);
    const bool hasColdJunction = LarchReadBacks::IsPresent(Quantity::ColdJunction, inputType);
    AddReadBackGroup(
        {
            {&getValueAlarm, "GetValueAlarm", "告警状态上传", "告警状态", nullptr},
            {&getValuePV, "GetValuePV", "温度上传", "主变量", "℃"},
            {&getValueRtd, "GetValueRtd", "RTD上传", "测量阻值", "Ω"},
            {&getValueMV, "GetValueMV", "MV上传", "测量毫伏", "mV", hasMillivolts},
            {&getValueCJC, "GetValueCJC", "CJC上传", "冷端温度", "℃", hasColdJunction},
            {&getValueOut, "GetValueOut", "输出上传", "输出电流", "mA"},
        },
        kSelectVariables);
    AddPointRows({
        {&caliTemUpper, "CaliTemUpper", "量程上限校准", "量程上限", PointGrid(), true, "℃"},
        {&caliTemLower, "CaliTemLower", "量程下限校准", "量程下限", PointGrid(), true, "℃"},
    });
    InitialiseSelections();
}

bool MonitLarchValueDlg::CheckAll()
{
    if (!MonitorValuePage::CheckAll())
        return false;
    return CheckSpan(static_cast<float>(CrtToLong(caliTemUpper.valueText)),
                     static_cast<float>(CrtToLong(caliTemLower.valueText)));
}
