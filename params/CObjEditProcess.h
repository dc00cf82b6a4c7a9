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

protected:
    // The presence check, then min <= value <= max (both inclusive; a NaN is outside);
    // a value outside is refused with the message under the family's caption. The value
    // is what the text stands for, as the family compares it (single precision, an
    // integer, a unit conversion).
    bool CheckPresentWithin(double value, double min, double max, const QString& message, const QString& caption);
};
