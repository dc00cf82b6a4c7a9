#pragma once

#include "CalibrationPoint.h"

// An output point of the Regular-protocol calibration pages (Alder, Birch): the device
// drives its output to a fixed converter code, the technician types what the reference
// instrument measures, and the value is kept at the point's address with command 1, scaled
// to the device's unit (µA per mA, 0.4 mV or 1 mV per V) and truncated toward zero; a
// negative value goes as its two's complement word.
class RegularOutputPoint : public CalibrationPoint {
public:
    struct Place {
        int address;
        int driveCommand;
        int driveCode;
        double factor;           // device units per mA or V
        bool focusAfterDrive;    // the value box takes the focus once the output is driven
    };

    explicit RegularOutputPoint(const Place& place, CaliLimitPair limits = {})
        : CalibrationPoint(std::move(limits)), m_place(place)
    {
    }

    // Empties the value and drives the output.
    bool Calibrate(CCommManager* manager) override;
    bool SaveValue(CCommManager* manager) override;

    // The word a typed value is kept as.
    int DeviceWordOf(const QString& text) const;

protected:
    // Where the point is now (a page whose unit labels decide overrides it).
    virtual Place CurrentPlace() const { return m_place; }

private:
    Place m_place;
};
