#include "CfgBirchDevInfoDlg.h"

#include "ConfigAlderDevDlg.h"

// The Alder and Birch devices keep their information alike: the same registers, texts and
// caption.
CfgBirchDevInfoDlg::CfgBirchDevInfoDlg(CCommManager* manager, QWidget* parent)
    : CRegularDevInfoPage(manager, ConfigAlderDevDlg::kLayout, parent)
{
    AddDeviceInfoRows();
}
