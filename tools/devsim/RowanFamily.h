#pragma once

#include "CedarFamily.h"

// A Rowan three-channel isolator: the Cedar protocol with the commit, discard and
// calibration commands of the Cedar family, on the Rowan register map (input and output
// limits in mA, the Modbus slave settings of its field-bus interface, the calibration
// store of three inputs and three outputs). Commands 55 and 56 drive all three outputs at
// once; a read of 232, 236 or 240 answers what the input of channel 1, 2 or 3 measures now,
// a live value each (`input-ch1` ... `input-ch3`, 20 mA applied on the bench).
class RowanFamily : public CedarFamily {
public:
    RowanFamily();
};
