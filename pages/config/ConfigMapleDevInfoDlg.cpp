#include "ConfigMapleDevInfoDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "ConfigMapleCodes.h"
#include "KeyFilter.h"
#include "Language.h"
#include "RegularCommands.h"

namespace {

constexpr int kFirmwareVersion = 0x000C;
constexpr int kYearAndGraduation = 0x0110;
constexpr int kDeviceNumberLow = 0x0112;
constexpr int kDeviceNumberHigh = 0x0114;
constexpr int kMonthAndDay = 0x0116;
constexpr int kDeviceType = 0x014A;

constexpr int kFirstYear = 2000;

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
    const int code = MapleDeviceTypeCode(ConfigData().currentModel.SMapleZorv.inputType);
    if (!manager->WriteRegularBytes(kDeviceType, RegularCommand::kWrite, 0, static_cast<quint8>(code)))
        return false;
    valueText = MapleDeviceTypeText(code);
    return true;
}

bool ConfigMapleDevInfoDlg::CObjDevID::Upload(CCommManager* manager)
{
    int low = 0;
    int high = 0;
    if (!manager->ReadRegularParam(kDeviceNumberLow, RegularCommand::kRead, low) || !manager->ReadRegularParam(kDeviceNumberHigh, RegularCommand::kRead, high))
        return false;
    valueText = TextOf(static_cast<quint32>(high) << 16 | static_cast<quint32>(low));
    return true;
}

bool ConfigMapleDevInfoDlg::CObjDevID::Download(CCommManager* manager)
{
    const quint32 number = Number();
    return manager->WriteRegularParam(kDeviceNumberLow, RegularCommand::kWrite, static_cast<int>(number & 0xFFFF))
           && manager->WriteRegularParam(kDeviceNumberHigh, RegularCommand::kWrite, static_cast<int>(number >> 16));
}

bool ConfigMapleDevInfoDlg::CObjDatePickerDev::Upload(CCommManager* manager)
{
    quint8 yearByte = 0;
    int monthDay = 0;
    if (!manager->ReadRegularBytes(kYearAndGraduation, RegularCommand::kRead, &yearByte, nullptr)
        || !manager->ReadRegularParam(kMonthAndDay, RegularCommand::kRead, monthDay))
        return false;
    return TakeDeviceDate({yearByte + kFirstYear, monthDay / 100, monthDay % 100}, {"Wrong Date", "Error", true});
}

bool ConfigMapleDevInfoDlg::CObjDatePickerDev::Download(CCommManager* manager)
{
    quint8 graduationCode = 0;
    if (!manager->ReadRegularBytes(kYearAndGraduation, RegularCommand::kRead, nullptr, &graduationCode))
        return false;
    const DateParts date = SplitDate(valueText);
    return manager->WriteRegularBytes(kYearAndGraduation, RegularCommand::kWrite, static_cast<quint8>(date.year - kFirstYear), graduationCode)
           && manager->WriteRegularParam(kMonthAndDay, RegularCommand::kWrite, date.month * 100 + date.day);
}

ConfigMapleDevInfoDlg::CObjDevFirmVer::CObjDevFirmVer() : CRegularWordParam(kFirmwareVersion, 100.0, "%4.2f") {}

bool ConfigMapleDevInfoDlg::CObjDevFirmVer::Download(CCommManager*)
{
    return true;
}

ConfigMapleDevInfoDlg::ConfigMapleDevInfoDlg(CCommManager* manager, QWidget* parent) : ConfigMaplePage(manager, parent)
{
    SetTitles("仪表信息", "Device Information");

    AddEdit(m_devType, {"DevType", "仪表类型", "Device Type"}, kInputReadOnly);
    AddEdit(m_devID, {"DevID", "仪表编号", "Device Number"}, kInputDigits);
    AddDate(m_datePickerDev, {"DatePickerDev", "检验日期", "Inspection Date"});
    AddEdit(m_devFirmVer, {"DevFirmVer", "固件版本", "Firmware Version"}, kInputReadOnly);
    CheckAllBoxes(true);
}
