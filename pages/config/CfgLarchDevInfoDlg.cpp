/*
 * Gives the shared Cedar device-information page the Larch register numbers and captions; the
 * constructor adds nothing beyond handing over that layout.
 */
#include "CfgLarchDevInfoDlg.h"

namespace {

const CfgCedarDevInfoDlg::Layout kLarchLayout = {
    .deviceTypeRegister = 2,
    .deviceNumberRegister = 16,
    .deviceNumberEnglish = "Device number",
    .dateRegister = 12,
    .dateEnglish = "Inspection Date",
    .wrongDateEnglish = "Wrong date",
    .wrongDateFailsUpload = true,
    .softwareVersionRegister = 6,
    .hardwareVersionRegister = std::nullopt,
};

} // namespace

CfgLarchDevInfoDlg::CfgLarchDevInfoDlg(CCommManager* manager, QWidget* parent)
    : CfgCedarDevInfoDlg(manager, kLarchLayout, parent)
{
}
