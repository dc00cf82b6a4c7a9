#pragma once

#include "BirchPoint.h"
#include "RegularOutputPoint.h"

// An output point of the Birch calibration page: the device drives the channel to the
// point's converter code with the channel's own command (6 to 9) at the point's register,
// the technician types what the reference instrument measures, and the save keeps it there
// in thousandths (µA or mV), current or voltage point as its unit label reads.
class BirchOutputPoint : public BirchPoint<RegularOutputPoint> {
public:
    // Where a point of a channel is, current and voltage, and the codes that drive it.
    struct Point {
        int currentAddress;
        int voltageAddress;
        int currentCode;
        int voltageCode;
    };
    BirchOutputPoint(int channel, const Point& point, ByPointKind<CaliLimitPair> limits);
};
