#pragma once

#include "CedarCalibrationPoint.h"

#include <optional>

// An input point of the Larch transmitters, which measure their own input: for the
// measurement the device is switched to the point's input category (and potentiometer
// range) and the switch is committed; after a pause the device's measured value is read,
// and the category and range it had are written back and committed. They are written back
// also when the measurement failed, so that a device is never left measuring the wrong
// input; a failed step leaves the point's value as it was.
class LarchMeasuredPoint : public CedarCalibrationPoint {
public:
    using CedarCalibrationPoint::CedarCalibrationPoint;

    bool Calibrate(CCommManager* manager) override;

    static constexpr int kSettleMs = 1500;
    static constexpr int kCategoryRegister = 2;
    static constexpr int kRangeRegister = 3;
    static constexpr int kMeasuredRegister = 208;

protected:
    // What the measurement switches the device to; none: that byte is not written.
    struct Setting {
        std::optional<quint8> category;
        std::optional<quint8> range;
    };
    virtual Setting MeasuringSetting() const = 0;
    // The point changes the potentiometer range too, so it is remembered and written back.
    virtual bool SwitchesRange() const { return false; }

private:
    struct Remembered {
        quint8 category = 0;
        quint8 range = 0;
    };
    bool Remember(CCommManager& manager, Remembered& remembered) const;
    // Switches, waits for the device to settle, reads what it measures.
    bool Measure(CCommManager& manager, float& measured) const;
    bool Switch(CCommManager& manager) const;
    bool Restore(CCommManager& manager, const Remembered& remembered) const;
};
