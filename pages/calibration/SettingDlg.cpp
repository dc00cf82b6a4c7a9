/*
 * Hosts the one calibration page that the current model's binding name selects, inside a
 * ModelPageArea. Building and clearing the model pages go through ShowCalibrationPage and
 * CloseCalibrationPage. CurrentPage hands out the shown page.
 */
#include "SettingDlg.h"

#include "CConfigXmlData.h"
#include "CMySettingDlgST.h"
#include "CalibrationLog.h"
#include "CalibrationPageTable.h"
#include "DeviceOperation.h"

SettingDlg::SettingDlg(CCommManager* device, QWidget* parent) : QWidget(parent), m_device(device), m_pageArea(this)
{
    // The points, the read-back selection and the fixed output a save or a step uses.
    DeviceOperation::FreezeWhileBusy(this);
}

void SettingDlg::BuildModelPages()
{
    ShowCalibrationPage();
}

void SettingDlg::ClearModelPages()
{
    CloseCalibrationPage();
}

void SettingDlg::ShowCalibrationPage()
{
    if (!DeviceOperation::MayReplace("the calibration page"))
        return;
    // The old page is removed before the lookup, so a model without a page ends with an empty area
    // rather than the previous model's page.
    CloseCalibrationPage();
    const QString& name = ConfigData().currentModel.typeDlgSetCalibrate;
    const CalibrationPageBinding* binding = FindCalibrationPage(name);
    // A missing binding and a binding without a create function are both logged and treated alike.
    if (!binding || !binding->create) {
        qCInfo(lcCalibration) << "no calibration page for" << name;
        return;
    }
    qCInfo(lcCalibration) << "calibration page" << binding->name;
    // The new page is created with the area's placeholder as its parent and then placed in the
    // area.
    m_pageArea.Place(binding->create(m_device, m_pageArea.Placeholder()));
}

void SettingDlg::CloseCalibrationPage()
{
    m_pageArea.Remove("the calibration page");
}

CMySettingDlgST* SettingDlg::CurrentPage() const
{
    // Yields null when no page is shown or when the page is not a CMySettingDlgST.
    return qobject_cast<CMySettingDlgST*>(m_pageArea.Page());
}
