/*
 * Builds the Rowan device-information page: an editable device number, the inspection date, and
 * two read-only version rows, each bound to a Cedar register.
 */
#include "CfgRowanDevInfo.h"

namespace {

constexpr int kVersionRegister = 6;
constexpr int kDateRegister = 12;
constexpr int kDeviceNumberRegister = 16;

} // namespace

CfgRowanDevInfo::CfgRowanDevInfo(CCommManager* manager, QWidget* parent) : CCedarPage(manager, parent)
{
    SetTitles("仪表信息", "Device Infomation");
    AddEdit(m_devID, {"DevID", "仪表编号", "Device number"}, kInputDigits);
    AddDate(m_devDate, {"DevDate", "检验日期", "Inspection Date"});
    AddEdit(m_hardwareVer, {"HardwareVer", "硬件版本", "Hardware version"}, kInputReadOnly);
    AddEdit(m_firmwareVer, {"FirmwareVer", "固件版本", "Firmware version"}, kInputReadOnly);
    CheckAllBoxes(true);
}

// Unlike the other rows, the register number is wrapped in CedarRegister before it is passed on.
CfgRowanDevInfo::CObjDevID::CObjDevID() : CDeviceNumberEdit(CedarRegister(kDeviceNumberRegister)) {}

CfgRowanDevInfo::CObjDevDate::CObjDevDate()
    : CCedarDatePicker(kDateRegister, {"Wrong date", CCedarPage::kRefusalCaption, true})
{
}

CfgRowanDevInfo::CObjDevHardwareVer::CObjDevHardwareVer() : CCedarVersionEdit(kVersionRegister) {}

// Same register as the hardware version, so the two rows always show the same value.
CfgRowanDevInfo::CObjDevFirmwareVer::CObjDevFirmwareVer() : CCedarVersionEdit(kVersionRegister) {}
