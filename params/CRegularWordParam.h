#pragma once

#include "CObjEditProcess.h"

// A parameter (or a calibration page's read-back value) held in one 16-bit register of a
// Regular-protocol device and shown in an edit box: uploaded with command 2, downloaded with
// command 1. By default the word is the value times `factor` (truncated toward zero) and is
// shown with a printf `format`; a parameter with another scaling overrides the two
// conversions.
class CRegularWordParam : public CObjEditProcess {
public:
    CRegularWordParam(int address, double factor, const char* format);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

    int Address() const { return m_address; }

protected:
    virtual QString TextFromWord(int word) const;
    virtual int WordFromText(const QString& text) const;

    // The value text as a number, compared in single precision as the device holds it.
    float SingleValue() const;

private:
    int m_address;
    double m_factor;
    const char* m_format;
};
