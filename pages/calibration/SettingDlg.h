#pragma once

#include "CWorkspace.h"
#include "ModelPageArea.h"

#include <QWidget>

class CCommManager;
class CMySettingDlgST;

// The calibration workspace: hosts the one calibration page that the current model's
// binding name selects. The page is built when communication starts and torn down before
// the next start; it is shown and hidden with the workspace, which starts and stops its
// once-a-second read-back.
class SettingDlg : public QWidget, public CWorkspace {
    Q_OBJECT
public:
    explicit SettingDlg(CCommManager* device, QWidget* parent = nullptr);

    void BuildModelPages() override;
    void ClearModelPages() override;

    // Builds and shows the page of the current model; a model whose binding name selects no
    // page leaves the workspace empty. A page still shown is closed first. Neither happens
    // while a device operation may use the page (DeviceOperation::MayReplace).
    virtual void ShowCalibrationPage();
    virtual void CloseCalibrationPage();

    // The page shown now, or null; flows and remote control address its points.
    CMySettingDlgST* CurrentPage() const;

private:
    CCommManager* m_device;
    ModelPageArea m_pageArea;
};
