#pragma once

#include "CConfigObjProcess.h"

// A parameter shown in an edit box (editCtrl).
class CObjEditProcess : public CConfigObjProcess {
public:
    bool ValueToScreen() override;
    bool ScreenToValue() override;
    QString GetScreenText() override;
    // Presence check: an empty value is refused with a message.
    bool CheckValue() override;
    QWidget* ValueControl() const override;
};
