#include "SettingDlg.h"

#include "CConfigXmlData.h"
#include "CMySettingDlgST.h"
#include "CalibrationLog.h"
#include "CalibrationPageTable.h"
#include "DeviceOperation.h"

#include <QVBoxLayout>

SettingDlg::SettingDlg(CCommManager* device, QWidget* parent)
    : QWidget(parent), m_device(device), m_placeholder(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_placeholder);
    auto* pageArea = new QVBoxLayout(m_placeholder);
    pageArea->setContentsMargins(0, 0, 0, 0);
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
    CloseCalibrationPage();
    const QString& name = ConfigData().currentModel.typeDlgSetCalibrate;
    const CalibrationPageBinding* binding = FindCalibrationPage(name);
    if (!binding || !binding->create) {
        qCInfo(lcCalibration) << "no calibration page for" << name;
        return;
    }
    qCInfo(lcCalibration) << "calibration page" << binding->name;
    m_currentPage = binding->create(m_device, m_placeholder);
    m_placeholder->layout()->addWidget(m_currentPage);
    // Visible as soon as the workspace is: the page then starts its read-back.
    m_currentPage->show();
}

void SettingDlg::CloseCalibrationPage()
{
    // A save, a calibration or a read-back pass of the page may wait for the device in a
    // nested loop below, and a nested loop deletes what was deleted later as well: the
    // page goes only while no operation uses it.
    if (!m_currentPage || !DeviceOperation::MayReplace("the calibration page"))
        return;
    // Hidden at once (its read-back stops); deleted once control is back in the event loop.
    m_currentPage->hide();
    m_placeholder->layout()->removeWidget(m_currentPage);
    m_currentPage->deleteLater();
    m_currentPage = nullptr;
}

CMySettingDlgST* SettingDlg::CurrentPage() const
{
    return m_currentPage;
}
