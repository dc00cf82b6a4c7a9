#pragma once

#include "CConfigPage.h"
#include "CDeviceNumberEdit.h"
#include "CObjDatePickerProcess.h"
#include "CRegularWordParam.h"

// The device-information page of the Regular-protocol families (Maple, Alder, Birch):
// after whatever a family shows first (the Maple device type), the device number, the
// inspection date and the firmware version, in the registers these families share. A
// family page is its layout and its own first rows.
class CRegularDevInfoPage : public CConfigPage {
    Q_OBJECT
public:
    // What a date write leaves in the low byte of the register whose high byte holds the
    // inspection year.
    enum class DateLowByte {
        Keep,   // the byte means something else (the Maple graduation code): read and written back
        Zero,   // the byte is unused: written as 0
    };

    // Where a family keeps its device information and how its page differs.
    struct Layout {
        int firmwareRegister;          // the firmware version × 100
        DateLowByte dateLowByte;
        const char* wrongDateEnglish;  // a device date that is not accepted ("日期错误"); the upload fails
        const char* refusalCaption;    // of every refusal of the page, the wrong date's included
    };

    // A 32-bit number in two registers, low word first.
    class CObjDevID : public CDeviceNumberEdit {
    public:
        CObjDevID();
    };

    // The year (from 2000) in the high byte of one register, month × 100 + day in the
    // next word.
    class CObjDatePickerDev : public CObjDatePickerProcess {
    public:
        explicit CObjDatePickerDev(const Layout& layout) : m_layout(layout) {}
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;

    private:
        const Layout& m_layout;
    };

    // Read only: the download sends nothing.
    class CObjDevFirmVer : public CRegularWordParam {
    public:
        explicit CObjDevFirmVer(const Layout& layout);
        bool Download(CCommManager* manager) override;
    };

protected:
    CRegularDevInfoPage(CCommManager* manager, const Layout& layout, QWidget* parent);

    // Adds the rows of the number, the date and the firmware version after the family's
    // own and ticks every box: the end of a family page's construction.
    void AddDeviceInfoRows();

private:
    CObjDevID m_devID;
    CObjDatePickerDev m_datePickerDev;
    CObjDevFirmVer m_devFirmVer;
};
