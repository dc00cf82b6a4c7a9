#pragma once

#include "CfgCedarOutputInfoDlg.h"

// Output of a Larch transmitter: the Cedar page on the Larch registers and limits. In the
// factory its download also gives the device the model's frame password bytes; only the
// end user is asked whether the data take effect, elsewhere they always do.
class CfgLarchOutputInfoDlg : public CfgCedarOutputInfoDlg {
    Q_OBJECT
public:
    explicit CfgLarchOutputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

protected:
    bool AsksForConfirmation() const override;

    // Closing parameter: in the factory, the frame password bytes the device will expect
    // outside the factory, made effective at once.
    class CObjDownloadPassword : public CObjEditProcess {
    public:
        bool Download(CCommManager* manager) override;
    };

private:
    CObjDownloadPassword m_downloadPassword;
};
