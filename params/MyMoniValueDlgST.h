#pragma once

#include "CMySettingDlgST.h"

// Base of the monitor value pages: a calibration page whose points are range calibrations
// ("校准"). Saving reports no progress per point and, on a failure, leaves the saving text
// on the status line.
class MyMoniValueDlgST : public CMySettingDlgST {
    Q_OBJECT
public:
    using CMySettingDlgST::CMySettingDlgST;

    bool SaveAll() override;
    bool CheckAll() override;
};
