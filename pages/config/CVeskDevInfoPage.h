#pragma once

#include "CConfigPage.h"
#include "CModbusInfoDate.h"
#include "CModbusInfoEdit.h"

// Device information of a Vesk device (relay or converter): firmware version and firmware
// date, read from the device's input registers and never written. The families differ in
// registers, pauses, how the version words make a number and the texts named here.
class CVeskDevInfoPage : public CConfigPage {
    Q_OBJECT
public:
    struct Layout {
        ModbusLink versionLink;
        int versionRegister;
        int versionWords;
        CModbusInfoEdit::TextOfWords versionText;
        ModbusLink dateLink;
        int dateRegister;
        const char* dateEnglish;       // the caption of the date
        const char* wrongDateEnglish;  // the refusal of a date that cannot be one
    };

    static constexpr char kRefusalCaption[] = "error";

protected:
    CVeskDevInfoPage(CCommManager* manager, const Layout& layout, QWidget* parent);

    class CObjFirmVer : public CModbusInfoEdit {
    public:
        explicit CObjFirmVer(const Layout& layout);
    };

    class CObjDatePickerFirmDate : public CModbusInfoDate {
    public:
        explicit CObjDatePickerFirmDate(const Layout& layout);
    };

private:
    CObjFirmVer m_firmVer;
    CObjDatePickerFirmDate m_datePickerFirmDate;
};

// A firmware version the device keeps as version × 100 in its first word ("%.2f").
QString VeskVersionInHundredths(std::span<const quint16> words);
