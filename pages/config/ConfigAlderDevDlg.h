#pragma once

#include "CRegularDevInfoPage.h"

// Device information of an Alder isolator: device number, inspection date and firmware
// version. The Birch splitters keep theirs in the same registers with the same texts.
class ConfigAlderDevDlg : public CRegularDevInfoPage {
    Q_OBJECT
public:
    static const Layout kLayout;

    explicit ConfigAlderDevDlg(CCommManager* manager, QWidget* parent = nullptr);
};
