#pragma once

#include "CObjEditProcess.h"

// A parameter the device keeps as a float register (IEEE-754 single precision, read with
// command 32, written with command 31), shown with a printf format.
class CCedarFloatEdit : public CObjEditProcess {
public:
    CCedarFloatEdit(int address, const char* format);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

    // The value text as the device gets it: a text that is no number gives 0.
    float Value() const;

protected:
    // The presence check, then min <= value <= max (the value as the family compares it);
    // otherwise the edit gets the focus and message is shown, titled "error".
    bool CheckWithin(double value, double min, double max, const QString& message);
    // The text of the unit label (empty without one).
    QString UnitText() const;

private:
    int m_address;
    const char* m_format;
};
