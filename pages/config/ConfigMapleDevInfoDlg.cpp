/*
 * Builds the Maple device-information page on the shared regular device-information layout, adding
 * a read-only device-type row before the common rows.
 */
#include "ConfigMapleDevInfoDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "ConfigMapleCodes.h"
#include "ConfigMaplePage.h"
#include "KeyFilter.h"
#include "RegularCommands.h"

namespace {

// Keep leaves the low byte of the date write as the device has it, so the graduation code that
// shares the inspection-year register survives a date download.
const CRegularDevInfoPage::Layout kMapleLayout = {
    .firmwareRegister = 0x000C,
    .dateLowByte = CRegularDevInfoPage::DateLowByte::Keep,
    .wrongDateEnglish = "Wrong Date",
    .refusalCaption = ConfigMaplePage::kRefusalCaption,
};

constexpr int kDeviceType = 0x014A;

} // namespace

bool ConfigMapleDevInfoDlg::CObjDevType::Upload(CCommManager* manager)
{
    quint8 code = 0;
    if (!manager->ReadRegularBytes(kDeviceType, RegularCommand::kRead, nullptr, &code))
        return false;
    valueText = MapleDeviceTypeText(code);
    return true;
}

bool ConfigMapleDevInfoDlg::CObjDevType::Download(CCommManager* manager)
{
    // The code comes from the model's input kind, not from valueText; the text is then replaced by
    // that code's text, so a typed value never reaches the device.
    const int code = MapleDeviceTypeCode(ConfigData().currentModel.SMapleZorv.inputType);
    if (!manager->WriteRegularBytes(kDeviceType, RegularCommand::kWrite, 0, static_cast<quint8>(code)))
        return false;
    valueText = MapleDeviceTypeText(code);
    return true;
}

ConfigMapleDevInfoDlg::ConfigMapleDevInfoDlg(CCommManager* manager, QWidget* parent)
    : CRegularDevInfoPage(manager, kMapleLayout, parent)
{
    AddEdit(m_devType, {"DevType", "仪表类型", "Device Type"}, kInputReadOnly);
    AddDeviceInfoRows();
}
