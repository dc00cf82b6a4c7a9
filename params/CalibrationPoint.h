#pragma once

#include "CSetObjProcess.h"
#include "CaliLimitPair.h"

#include <QString>

// A calibration point of a calibration page: its limit pair (none: any value passes) and
// what most points do with a reading.
class CalibrationPoint : public CSetObjProcess {
public:
    explicit CalibrationPoint(CaliLimitPair limits = {}) : m_limits(std::move(limits)) {}

    // The value against the pair as the current model gives it now.
    bool CheckCaliLimit() override;

protected:
    // The pair the value is checked against now; a point with more than one (one per unit)
    // chooses.
    virtual const CaliLimitPair& LimitPair() const { return m_limits; }
    // The same with both limits multiplied by `factor` (a point whose value may be typed in
    // another unit than its limits).
    bool CheckCaliLimitScaled(double factor);

    // Puts a reading into the value text and the box; true.
    bool ShowValue(const QString& text);
    // The value text as the device stores it (single precision).
    float ValueAsFloat() const;
    // Explains (caption "error") why a reading cannot be used; false.
    bool RefuseReading(const QString& text) const;

private:
    CaliLimitPair m_limits;
};
