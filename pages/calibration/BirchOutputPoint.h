#pragma once

#include "BirchPointKind.h"
#include "RegularOutputPoint.h"

// An output point of the Birch calibration page: the device drives the channel to the
// point's converter code with the channel's own command (6 to 9) at the point's register,
// the technician types what the reference instrument measures, and the save keeps it there
// in thousandths (µA or mV). Register, code and limits are the current or the voltage
// point's as the point's unit label reads at each step, so switching the combo between the
// calibration and the save changes where the save writes.
class BirchOutputPoint : public RegularOutputPoint {
public:
    // Where a point of a channel is, current and voltage, and the codes that drive it.
    struct Point {
        int currentAddress;
        int voltageAddress;
        int currentCode;
        int voltageCode;
    };
    BirchOutputPoint(int channel, const Point& point, CaliLimitPair currentLimits, CaliLimitPair voltageLimits);

protected:
    Place CurrentPlace() const override;
    const CaliLimitPair& LimitPair() const override;

private:
    ByPointKind<Place> m_places;
    ByPointKind<CaliLimitPair> m_limits;
};
