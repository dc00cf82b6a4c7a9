/*
 * Shows the device information of a Vesk signal converter through CVeskDevInfoPage: one version
 * word at 0x402 shown in hundredths, and the date at 0x403 read without the link's pause.
 */
#include "CfgVeskVMADevInfoDlg.h"

#include "VeskLinks.h"

namespace {

const CVeskDevInfoPage::Layout kConverterLayout = {
    .versionLink = VeskConverterLink(),
    .versionRegister = 0x402,
    .versionWords = 1,
    .versionText = VeskVersionInHundredths,
    .dateLink = VeskConverterLink().WithoutPause(),
    .dateRegister = 0x403,
    .dateEnglish = "Firmware Date",
    .wrongDateEnglish = "Date Error",
};

} // namespace

CfgVeskVMADevInfoDlg::CfgVeskVMADevInfoDlg(CCommManager* manager, QWidget* parent)
    : CVeskDevInfoPage(manager, kConverterLayout, parent)
{
}
