#pragma once

#include "CedarFamily.h"

// A Larch single-channel temperature transmitter: the Cedar protocol, the commit, discard
// and fixed output of the Cedar family, with the Larch register map (16-bit graduation code
// at registers 2 and 3, frame password bytes at 130 and 131). Its calibration page lets the
// device measure its own input: register 2 switches the input category (0 resistance, 1 and
// 2 millivolts, 3 potentiometer, register 3 its range: 0 for 10 kΩ, 1 for 1 kΩ), once the
// switch is committed, and a read of register 208 answers what the device measures in that
// category now, one live value per category (the control command "live" sets them).
class LarchFamily : public CedarFamily {
public:
    LarchFamily();

protected:
    uint32_t Measure(uint32_t argument, const RegisterMemory& memory) const override;
};
