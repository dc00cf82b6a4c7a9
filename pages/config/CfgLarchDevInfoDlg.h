#pragma once

#include "CfgCedarDevInfoDlg.h"

// Device information of a Larch transmitter: the Cedar page on the Larch registers,
// without a hardware version; a date the device reports out of range fails the upload.
class CfgLarchDevInfoDlg : public CfgCedarDevInfoDlg {
    Q_OBJECT
public:
    explicit CfgLarchDevInfoDlg(CCommManager* manager, QWidget* parent = nullptr);
};
