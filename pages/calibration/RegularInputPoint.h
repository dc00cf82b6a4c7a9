#pragma once

#include "CalibrationPoint.h"

// An input point of the Regular-protocol calibration pages (Alder, Birch): the device
// answers the converter code it measures now, to a reading command of its own at the
// point's address, and keeps the code written there with command 1. A signed point's code
// is 16-bit two's complement (a bipolar input's negative end).
class RegularInputPoint : public CalibrationPoint {
public:
    struct Place {
        int address;
        int readCommand;
        bool isSigned = false;
    };

    explicit RegularInputPoint(const Place& place, CaliLimitPair limits = {})
        : CalibrationPoint(std::move(limits)), m_place(place)
    {
    }

    // Empties the value, reads the code and shows it ("%d").
    bool Calibrate(CCommManager* manager) override;
    // The value as a whole number; a negative one goes as its two's complement word.
    bool SaveValue(CCommManager* manager) override;

protected:
    // Where the point is now (a page whose unit labels decide overrides it).
    virtual Place CurrentPlace() const { return m_place; }

private:
    Place m_place;
};
