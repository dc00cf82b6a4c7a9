/*
 * Builds the Larch monitor value page. The constructor checks the configured input type to decide
 * whether the millivolt row is present, then hands the read-back rows and both range points to
 * BuildRows. Before calibrating, each range point reads the device's unit code and shows its text
 * beside the point. CheckAll runs the base checks first and adds the span check after them.
 */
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

// Both range ends take their measured value from the primary value register; only their limit
// addresses differ (76 upper, 80 lower).
constexpr int kProcessValue = LarchReadBacks::kPrimaryValueRegister;

const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &MonitLarchValueDlg::s_selectAllVariables,
                                       "全部选中", "全不选", "全部选中"};

} // namespace

bool MonitLarchValueDlg::s_selectAllVariables = true;

MonitLarchValueDlg::LarchRangePoint::LarchRangePoint(End end, int limitAddress)
    : CedarRangePoint(end, kProcessValue, limitAddress)
{
}

// If the unit code cannot be read, the method returns false before calibrating, so no new measured
// value appears next to an old unit.
bool MonitLarchValueDlg::LarchRangePoint::Calibrate(CCommManager* manager)
{
    quint8 unitCode = 0;
    if (!manager->ReadCedarByte(LarchReadBacks::kUnitCodeRegister, CedarCommand::kReadByte, unitCode))
        return false;
    // The unit is shown only when the extra control is a QLabel; with any other control,
    // calibration still goes ahead.
    if (auto* unit = qobject_cast<QLabel*>(extraCtrl))
        unit->setText(RangeUnitText(unitCode));
    return CedarRangePoint::Calibrate(manager);
}

MonitLarchValueDlg::MonitLarchValueDlg(CCommManager* manager, QWidget* parent)
    : TransmitterMonitorPage(manager, parent, &ModelVersionRecord::currentGraduationCedar, false)
{
    // The millivolt row depends only on the configured input type, which is read once, when the
    // page is built.
    const bool hasMillivolts =
        LarchReadBacks::IsPresent(Quantity::Millivolts, ConfigData().currentModel.SCedar.inputType);
    // The page has no diagnosis member, so the first slot is null.
    BuildRows({nullptr, &getValueAlarm, &getValuePV, &getValueRtd, &getValueMV, &getValueCJC, &getValueOut},
              hasMillivolts, kSelectVariables, caliTemUpper, caliTemLower);
}

bool MonitLarchValueDlg::CheckAll()
{
    // The span is checked only after each end has passed the base checks.
    if (!TransmitterMonitorPage::CheckAll())
        return false;
    return CheckSpan(static_cast<float>(CrtToLong(caliTemUpper.valueText)),
                     static_cast<float>(CrtToLong(caliTemLower.valueText)));
}
