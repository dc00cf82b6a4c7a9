#pragma once

#include "CWorkspace.h"
#include "ModelPageArea.h"

#include <QWidget>

#include <functional>

class CCommManager;
class MyMoniValueDlgST;

// The monitor workspace: hosts the one value page that the current model's monitor binding
// name selects. The page is built when communication starts and torn down before the next
// start; it is shown and hidden with the workspace, which starts and stops its
// once-a-second read-back.
class MonitorDlg : public QWidget, public CWorkspace {
    Q_OBJECT
public:
    explicit MonitorDlg(CCommManager* device, QWidget* parent = nullptr);

    void BuildModelPages() override;
    void ClearModelPages() override;

    // Builds and shows the page of the current model. A model whose binding name selects no
    // page leaves the workspace empty; an end user (release "User") is told that monitoring
    // is not available for it. A page still shown is closed first. Neither happens while a
    // device operation may use the page (DeviceOperation::MayReplace).
    virtual void ShowMonitorPage();
    virtual void CloseMonitorPage();

    // The page shown now, or null.
    MyMoniValueDlgST* CurrentPage() const;
    // Where the pages' recordings learn the device number (see MonitorValuePage).
    void SetDeviceNumberSource(std::function<QString()> source) { m_deviceNumber = std::move(source); }

private:
    void TellUnavailable();

    CCommManager* m_device;
    ModelPageArea m_pageArea;
    std::function<QString()> m_deviceNumber;
};
