/*
 * Hosts one monitor value page, chosen by the name in the current model's monitor binding.
 * ShowMonitorPage does nothing while a device operation may still use the page. Otherwise it
 * closes the page shown now and looks the name up in the binding table. It then creates the page
 * in the area's placeholder, gives value pages the device number source, and places the page.
 * Building and clearing model pages map onto showing and closing it.
 */
#include "MonitorDlg.h"

#include "CConfigXmlData.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "MessageSeam.h"
#include "MonitorLog.h"
#include "MonitorPageTable.h"
#include "MonitorValuePage.h"
#include "MyMoniValueDlgST.h"

MonitorDlg::MonitorDlg(CCommManager* device, QWidget* parent) : QWidget(parent), m_device(device), m_pageArea(this)
{
    // The range points and the read-back selection a save or a step uses.
    DeviceOperation::FreezeWhileBusy(this);
}

void MonitorDlg::BuildModelPages()
{
    ShowMonitorPage();
}

void MonitorDlg::ClearModelPages()
{
    CloseMonitorPage();
}

void MonitorDlg::ShowMonitorPage()
{
    // The check comes before the close, so a refused replacement keeps the current page.
    if (!DeviceOperation::MayReplace("the monitor page"))
        return;
    CloseMonitorPage();
    // The name must match a table row exactly.
    const QString& name = ConfigData().currentModel.typeDlgMonitorOutput;
    const MonitorPageBinding* binding = FindMonitorPage(name);
    if (!binding) {
        qCInfo(lcMonitor) << "no monitor page for" << name;
        TellUnavailable();
        return;
    }
    qCInfo(lcMonitor) << "monitor page" << binding->name;
    MyMoniValueDlgST* page = binding->create(m_device, m_pageArea.Placeholder());
    // Only pages that are MonitorValuePage instances get the device number source.
    if (auto* valuePage = qobject_cast<MonitorValuePage*>(page))
        valuePage->SetDeviceNumberSource(m_deviceNumber);
    m_pageArea.Place(page);
}

void MonitorDlg::CloseMonitorPage()
{
    m_pageArea.Remove("the monitor page");
}

MyMoniValueDlgST* MonitorDlg::CurrentPage() const
{
    return qobject_cast<MyMoniValueDlgST*>(m_pageArea.Page());
}

// Factory and test stations know their models; an end user is told why the page is empty.
void MonitorDlg::TellUnavailable()
{
    // On every release other than "User" the workspace stays empty with no message.
    if (g_strRelease != QLatin1String("User"))
        return;
    ShowMessage(this,
                Tr("The Monitor Function Of Current Selected Type is Unavailable", "所选型号的监控暂不可使用"),
                QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
}
