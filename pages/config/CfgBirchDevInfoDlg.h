#pragma once

#include "CRegularDevInfoPage.h"

// Device information of a Birch splitter: device number, inspection date (the low byte of
// the year register written as 0) and firmware version; a date the device holds outside
// the calendar fails the upload with "Wrong date" under "error".
class CfgBirchDevInfoDlg : public CRegularDevInfoPage {
    Q_OBJECT
public:
    explicit CfgBirchDevInfoDlg(CCommManager* manager, QWidget* parent = nullptr);
};
