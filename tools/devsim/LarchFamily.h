#pragma once

#include "CedarFamily.h"

// A Larch single-channel temperature transmitter: the Cedar protocol and the Cedar
// family's commit and discard, with the Larch register map (16-bit graduation code at
// registers 2 and 3, frame password bytes at 130 and 131).
class LarchFamily : public CedarFamily {
public:
    LarchFamily();
};
