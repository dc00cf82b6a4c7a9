#pragma once

#include "CObjEditProcess.h"
#include "CRegularDevInfoPage.h"

// Device information of a Maple temperature isolator: device type, device number,
// inspection date and firmware version. The inspection year shares its register with the
// graduation code, which a date write keeps.
class ConfigMapleDevInfoDlg : public CRegularDevInfoPage {
    Q_OBJECT
public:
    // Read from the device; always written from the model's input kind, whatever the text.
    class CObjDevType : public CObjEditProcess {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
    };

    explicit ConfigMapleDevInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

private:
    CObjDevType m_devType;
};
