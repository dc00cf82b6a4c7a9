/*
 * Implements the Regular-protocol device-information page: the device number, an inspection date
 * split between a year byte and a month-and-day word, and a firmware version that is shown but
 * never written. The date row keeps a reference to the page's layout, which decides the refusal
 * texts and whether the other byte of the year register survives a date write. A family page calls
 * AddDeviceInfoRows after adding its own rows.
 */
#include "CRegularDevInfoPage.h"

#include "CCommManager.h"
#include "KeyFilter.h"
#include "RegularCommands.h"

namespace {

constexpr int kYearRegister = 0x0110;
constexpr int kDeviceNumberLow = 0x0112;
constexpr int kMonthAndDay = 0x0116;

// The year is kept as one byte counted from 2000, so the byte 0 to 255 stands for 2000 to 2255.
constexpr int kFirstYear = 2000;

} // namespace

CRegularDevInfoPage::CObjDevID::CObjDevID() : CDeviceNumberEdit(RegularWords(kDeviceNumberLow)) {}

bool CRegularDevInfoPage::CObjDatePickerDev::Upload(CCommManager* manager)
{
    quint8 yearByte = 0;
    int monthDay = 0;
    // Only the year byte is asked for here. Both reads must succeed, or the upload fails and the
    // date shown stays as it was.
    if (!manager->ReadRegularBytes(kYearRegister, RegularCommand::kRead, &yearByte, nullptr)
        || !manager->ReadRegularParam(kMonthAndDay, RegularCommand::kRead, monthDay))
        return false;
    // Year byte 23 and word 1225 give 2023-12-25; TakeDeviceDate refuses a date it does not
    // accept, using the layout's text and caption.
    return TakeDeviceDate({yearByte + kFirstYear, monthDay / 100, monthDay % 100},
                          {m_layout.wrongDateEnglish, m_layout.refusalCaption, true});
}

bool CRegularDevInfoPage::CObjDatePickerDev::Download(CCommManager* manager)
{
    quint8 lowByte = 0;
    // With Keep, the current low byte is read first so that the write below sends it back
    // unchanged; with Zero it stays 0.
    if (m_layout.dateLowByte == DateLowByte::Keep
        && !manager->ReadRegularBytes(kYearRegister, RegularCommand::kRead, nullptr, &lowByte))
        return false;
    const DateParts date = SplitDate(valueText);
    // 2024-03-07 is written as the byte 24, then the word 307; if the year write fails, the
    // month-and-day word is not sent.
    return manager->WriteRegularBytes(kYearRegister, RegularCommand::kWrite, static_cast<quint8>(date.year - kFirstYear),
                                      lowByte)
           && manager->WriteRegularParam(kMonthAndDay, RegularCommand::kWrite, date.month * 100 + date.day);
}

// The register holds the version × 100, so 123 shows as "1.23".
CRegularDevInfoPage::CObjDevFirmVer::CObjDevFirmVer(const Layout& layout)
    : CRegularWordParam(layout.firmwareRegister, 100.0, "%4.2f")
{
}

// Reports success without sending anything, so a page download passes over the read-only version.
bool CRegularDevInfoPage::CObjDevFirmVer::Download(CCommManager*)
{
    return true;
}

// The date row keeps a reference to layout, so the layout passed in must outlive the page.
CRegularDevInfoPage::CRegularDevInfoPage(CCommManager* manager, const Layout& layout, QWidget* parent)
    : CConfigPage(manager, layout.refusalCaption, parent), m_datePickerDev(layout), m_devFirmVer(layout)
{
    SetTitles("仪表信息", "Device Information");
}

void CRegularDevInfoPage::AddDeviceInfoRows()
{
    AddEdit(m_devID, {"DevID", "仪表编号", "Device Number"}, kInputDigits);
    AddDate(m_datePickerDev, {"DatePickerDev", "检验日期", "Inspection Date"});
    AddEdit(m_devFirmVer, {"DevFirmVer", "固件版本", "Firmware Version"}, kInputReadOnly);
    CheckAllBoxes(true);
}
