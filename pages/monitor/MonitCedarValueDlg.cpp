/*
 * Builds the Cedar monitor page's rows through TransmitterMonitorPage, with a select-all toggle
 * for the variable rows. CheckAll adds a span check on top of the base checks.
 */
#include "MonitCedarValueDlg.h"

#include "CConfigXmlData.h"
#include "CedarCodes.h"
#include "CrtNumber.h"

namespace {

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &MonitCedarValueDlg::s_selectAllVariables,
                                       "全部选中", "全不选", "全部选中"};

} // namespace

// Static, so the select-all state is shared by every instance and survives a rebuild of the page.
bool MonitCedarValueDlg::s_selectAllVariables = false;

MonitCedarValueDlg::CObjGetValueDiagnosis::CObjGetValueDiagnosis() : CedarStateReadBack(Diagnosis()) {}

MonitCedarValueDlg::CObjGetValueAlarm::CObjGetValueAlarm()
    : CedarStateReadBack(Alarm(AlarmTable::Monitor))
{
}

MonitCedarValueDlg::MonitCedarValueDlg(CCommManager* manager, QWidget* parent)
    : TransmitterMonitorPage(manager, parent, &ModelVersionRecord::currentGraduationCedar, false)
{
    // Any input type other than exactly "RTD" gets the millivolt row.
    const bool hasMillivolts = ConfigData().currentModel.SCedar.inputType != QLatin1String("RTD");
    BuildRows({&getValueDiagnosis, &getValueAlarm, &getValuePV, &getValueRtd, &getValueMV, &getValueCJC, &getValueOut},
              hasMillivolts, kSelectVariables, caliTemUpper, caliTemLower);
}

bool MonitCedarValueDlg::CheckAll()
{
    // The span is checked only once the base checks pass.
    if (!TransmitterMonitorPage::CheckAll())
        return false;
    // The range as the device keeps it: single precision.
    return CheckSpan(static_cast<float>(CrtToDouble(caliTemUpper.valueText)),
                     static_cast<float>(CrtToDouble(caliTemLower.valueText)));
}
