/*
 * Builds the Vesk information page from a family layout: a version edit and a firmware-date
 * picker, both read from input registers, shown disabled and never written. Both rows and every
 * refusal on the page use the same caption, kRefusalCaption.
 */
#include "CVeskDevInfoPage.h"

CVeskDevInfoPage::CVeskDevInfoPage(CCommManager* manager, const Layout& layout, QWidget* parent)
    : CConfigPage(manager, kRefusalCaption, parent), m_firmVer(layout), m_datePickerFirmDate(layout)
{
    SetTitles("仪表信息", "Device Information");
    AddEdit(m_firmVer, {"FirmVer", "固件版本", "Firmware Version"}, kInputReadOnly);
    AddDate(m_datePickerFirmDate, {"DatePickerFirmDate", "固件释放日期", layout.dateEnglish});
    CheckAllBoxes(true);
    // Both only show what the device reports.
    m_firmVer.EnableObj(false);
    m_datePickerFirmDate.EnableObj(false);
}

CVeskDevInfoPage::CObjFirmVer::CObjFirmVer(const Layout& layout)
    : CModbusInfoEdit(layout.versionLink, layout.versionRegister, layout.versionWords, layout.versionText)
{
}

CVeskDevInfoPage::CObjDatePickerFirmDate::CObjDatePickerFirmDate(const Layout& layout)
    : CModbusInfoDate(layout.dateLink, layout.dateRegister, {layout.wrongDateEnglish, kRefusalCaption, true})
{
}

QString VeskVersionInHundredths(std::span<const quint16> words)
{
    // Only the first word is used, so the layout's versionWords must be at least 1; the word 105
    // shows as "1.05".
    return QString::asprintf("%.2f", static_cast<double>(static_cast<float>(words[0]) / 100.0f));
}
