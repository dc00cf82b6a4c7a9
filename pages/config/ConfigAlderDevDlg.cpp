/*
 * Builds the Alder device information page from a shared layout: firmware at 0x010C, a zero low
 * date byte, and the refusal caption of the Alder pages. The rows are added only once the base
 * page exists.
 */
#include "ConfigAlderDevDlg.h"

#include "ConfigAlderPage.h"

const CRegularDevInfoPage::Layout ConfigAlderDevDlg::kLayout = {
    .firmwareRegister = 0x010C,
    .dateLowByte = CRegularDevInfoPage::DateLowByte::Zero,
    .wrongDateEnglish = "Wrong date",
    .refusalCaption = ConfigAlderPage::kRefusalCaption,
};

ConfigAlderDevDlg::ConfigAlderDevDlg(CCommManager* manager, QWidget* parent)
    : CRegularDevInfoPage(manager, kLayout, parent)
{
    AddDeviceInfoRows();
}
