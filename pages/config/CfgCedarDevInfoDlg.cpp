/*
 * Builds the Cedar device information page from a Layout of register numbers and English captions.
 * The public constructor uses the Cedar layout, and the protected one lets another family pass its
 * own. The device type is read as one byte and shown through a code table, while the number, date
 * and versions use their own edit classes. The hardware version row is added only when the layout
 * names a register for it.
 */
#include "CfgCedarDevInfoDlg.h"

#include "CodeText.h"
#include "CCommManager.h"
#include "CedarCommands.h"

namespace {

const CfgCedarDevInfoDlg::Layout kCedarLayout = {
    .deviceTypeRegister = 1,
    .deviceNumberRegister = 14,
    .deviceNumberEnglish = "Device Number",
    .dateRegister = 10,
    .dateEnglish = "Inspection date",
    .wrongDateEnglish = "Wrong Date",
    .wrongDateFailsUpload = false,
    .softwareVersionRegister = 6,
    .hardwareVersionRegister = 8,
};

// The sensor category byte of the device; the texts are Chinese in both languages.
constexpr CodeText kDeviceTypes[] = {
    {0, "热电阻型"},
    {1, "热电偶型"},
    {2, "热电偶型"},
    {3, "热电阻型"},
};
// Shown for any byte outside the table, e.g. 4.
constexpr char kUnknownDeviceType[] = "类型未知";

} // namespace

CfgCedarDevInfoDlg::CfgCedarDevInfoDlg(CCommManager* manager, QWidget* parent)
    : CfgCedarDevInfoDlg(manager, kCedarLayout, parent)
{
}

// Without a hardware register, m_devHardVer is still built, on register 0, but it is never added
// to the page.
CfgCedarDevInfoDlg::CfgCedarDevInfoDlg(CCommManager* manager, const Layout& layout, QWidget* parent)
    : CCedarPage(manager, parent),
      m_devType(layout.deviceTypeRegister),
      m_devID(layout.deviceNumberRegister),
      m_datePickerDev(layout),
      m_devSoftVer(layout.softwareVersionRegister),
      m_devHardVer(layout.hardwareVersionRegister.value_or(0))
{
    SetTitles("仪表信息", "Device Infomation");
    AddEdit(m_devType, {"DevType", "仪表类型", "Device Type"}, kInputReadOnly);
    AddEdit(m_devID, {"DevID", "仪表编号", layout.deviceNumberEnglish}, kInputDigits);
    AddDate(m_datePickerDev, {"DatePickerDev", "检验日期", layout.dateEnglish});
    AddEdit(m_devSoftVer, {"DevSoftVer", "软件版本", "Software version"}, kInputReadOnly);
    if (layout.hardwareVersionRegister)
        AddEdit(m_devHardVer, {"DevHardVer", "硬件版本", "Hardware Version"}, kInputReadOnly);
    CheckAllBoxes(true);
}

bool CfgCedarDevInfoDlg::CObjDevType::Upload(CCommManager* manager)
{
    quint8 type = 0;
    if (!manager->ReadCedarByte(m_address, CedarCommand::kReadByte, type))
        return false;
    // Codes 1 and 2 give the same text, as do 0 and 3. A failed read returns false and leaves the
    // previous text in place.
    valueText = TextOfCode(kDeviceTypes, type).value_or(QString::fromUtf8(kUnknownDeviceType));
    return true;
}

// The date refusal text, and whether a wrong date fails the upload, both come from the layout.
CfgCedarDevInfoDlg::CObjDatePickerDev::CObjDatePickerDev(const Layout& layout)
    : CCedarDatePicker(layout.dateRegister,
                       {layout.wrongDateEnglish, CCedarPage::kRefusalCaption, layout.wrongDateFailsUpload})
{
}
