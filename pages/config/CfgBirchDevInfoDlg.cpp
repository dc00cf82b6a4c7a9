#include "CfgBirchDevInfoDlg.h"

namespace {

const CRegularDevInfoPage::Layout kBirchLayout = {
    .firmwareRegister = 0x010C,
    .dateLowByte = CRegularDevInfoPage::DateLowByte::Zero,
    .wrongDateEnglish = "Wrong date",
    .refusalCaption = "error",
};

} // namespace

CfgBirchDevInfoDlg::CfgBirchDevInfoDlg(CCommManager* manager, QWidget* parent)
    : CRegularDevInfoPage(manager, kBirchLayout, parent)
{
    AddDeviceInfoRows();
}
