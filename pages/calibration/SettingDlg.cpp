#include "SettingDlg.h"

#include "CConfigXmlData.h"
#include "CMySettingDlgST.h"
#include "CalibrationLog.h"
#include "CalibrationPageTable.h"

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
    if (!m_currentPage)
        return;
    // Hidden at once (its read-back stops); deleted once control is back in the event loop,
    // so that a device wait of the page still on the stack never returns into a dead page.
    m_currentPage->hide();
    m_placeholder->layout()->removeWidget(m_currentPage);
    m_currentPage->deleteLater();
    m_currentPage = nullptr;
}

CMySettingDlgST* SettingDlg::CurrentPage() const
{
    return m_currentPage;
}
