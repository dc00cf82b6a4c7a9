#pragma once

#include "CCedarDatePicker.h"
#include "CCedarPage.h"
#include "CCedarVersionEdit.h"
#include "CDeviceNumberEdit.h"

// Device information of a Rowan three-channel isolator: device number, inspection date,
// hardware and firmware versions.
class CfgRowanDevInfo : public CCedarPage {
    Q_OBJECT
public:
    explicit CfgRowanDevInfo(CCommManager* manager, QWidget* parent = nullptr);

protected:
    // Device number, one 32-bit register.
    class CObjDevID : public CDeviceNumberEdit {
    public:
        CObjDevID();
    };

    // Inspection date; a date the device reports outside the accepted ones fails the upload.
    class CObjDevDate : public CCedarDatePicker {
    public:
        CObjDevDate();
    };

    // The device keeps one version register; both rows show it.
    class CObjDevHardwareVer : public CCedarVersionEdit {
    public:
        CObjDevHardwareVer();
    };

    class CObjDevFirmwareVer : public CCedarVersionEdit {
    public:
        CObjDevFirmwareVer();
    };

private:
    CObjDevID m_devID;
    CObjDevDate m_devDate;
    CObjDevHardwareVer m_hardwareVer;
    CObjDevFirmwareVer m_firmwareVer;
};
