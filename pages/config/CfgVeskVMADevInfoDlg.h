#pragma once

#include "CVeskDevInfoPage.h"

// Device information of a Vesk signal converter: the version read after the family's
// pause, the date without one.
class CfgVeskVMADevInfoDlg : public CVeskDevInfoPage {
    Q_OBJECT
public:
    explicit CfgVeskVMADevInfoDlg(CCommManager* manager, QWidget* parent = nullptr);
};
