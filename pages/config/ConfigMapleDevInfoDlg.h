#pragma once

#include "CDeviceNumberEdit.h"
#include "ConfigMaplePage.h"
#include "CObjDatePickerProcess.h"
#include "CObjEditProcess.h"
#include "CRegularWordParam.h"

// Device information of a Maple temperature isolator: device type, device number,
// inspection date and firmware version.
class ConfigMapleDevInfoDlg : public ConfigMaplePage {
    Q_OBJECT
public:
    // Read from the device; always written from the model's input kind, whatever the text.
    class CObjDevType : public CObjEditProcess {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
    };

    // A 32-bit number in two registers, low word first.
    class CObjDevID : public CDeviceNumberEdit {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
    };

    // The year shares its register with the graduation code, which a date write keeps.
    class CObjDatePickerDev : public CObjDatePickerProcess {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
    };

    // Read only: the download sends nothing.
    class CObjDevFirmVer : public CRegularWordParam {
    public:
        CObjDevFirmVer();
        bool Download(CCommManager* manager) override;
    };

    explicit ConfigMapleDevInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

private:
    CObjDevType m_devType;
    CObjDevID m_devID;
    CObjDatePickerDev m_datePickerDev;
    CObjDevFirmVer m_devFirmVer;
};
