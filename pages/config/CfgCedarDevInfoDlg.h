#pragma once

#include "CCedarDatePicker.h"
#include "CCedarPage.h"
#include "CCedarVersionEdit.h"
#include "CDeviceNumberEdit.h"
#include "CObjEditProcess.h"

#include <optional>

// Device information of a Cedar safety transmitter: device type, device number,
// inspection date, software and hardware version. The Larch page is this page on the
// Larch register layout.
class CfgCedarDevInfoDlg : public CCedarPage {
    Q_OBJECT
public:
    explicit CfgCedarDevInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

    // Where a family keeps its device information, and the texts in which its page differs.
    struct Layout {
        int deviceTypeRegister;
        int deviceNumberRegister;
        const char* deviceNumberEnglish;
        int dateRegister;
        const char* dateEnglish;
        const char* wrongDateEnglish;
        bool wrongDateFailsUpload;
        int softwareVersionRegister;
        std::optional<int> hardwareVersionRegister;
    };

protected:
    CfgCedarDevInfoDlg(CCommManager* manager, const Layout& layout, QWidget* parent);

    // Sensor category of the device; shown, never written.
    class CObjDevType : public CObjEditProcess {
    public:
        explicit CObjDevType(int address) : m_address(address) {}
        bool Upload(CCommManager* manager) override;

    private:
        int m_address;
    };

    // Device number, one 32-bit register.
    class CObjDevID : public CDeviceNumberEdit {
    public:
        explicit CObjDevID(int address) : CDeviceNumberEdit(CedarRegister(address)) {}
    };

    class CObjDatePickerDev : public CCedarDatePicker {
    public:
        explicit CObjDatePickerDev(const Layout& layout);
    };

    class CObjDevSoftVer : public CCedarVersionEdit {
    public:
        using CCedarVersionEdit::CCedarVersionEdit;
    };

    class CObjDevHardVer : public CCedarVersionEdit {
    public:
        using CCedarVersionEdit::CCedarVersionEdit;
    };

private:
    CObjDevType m_devType;
    CObjDevID m_devID;
    CObjDatePickerDev m_datePickerDev;
    CObjDevSoftVer m_devSoftVer;
    CObjDevHardVer m_devHardVer;
};
