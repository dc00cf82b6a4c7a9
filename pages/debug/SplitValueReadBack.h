#pragma once

#include "CObjEditProcess.h"

// Where a Maple device keeps a 24-bit calibration value (JoinSplitValue): the register whose
// low data byte holds the high part, and the register of the low 16 bits. Which comes first
// in memory depends on the device's processor.
struct SplitValueRegisters {
    int highPart;
    int low;
};

// A read-back row of a 24-bit value, divided by `divisor` and shown with `format`.
class SplitValueReadBack : public CObjEditProcess {
public:
    SplitValueReadBack(SplitValueRegisters registers, double divisor, const char* format)
        : m_registers(registers), m_divisor(divisor), m_format(format)
    {
    }

    bool Upload(CCommManager* manager) override;

private:
    SplitValueRegisters m_registers;
    double m_divisor;
    const char* m_format;
};
