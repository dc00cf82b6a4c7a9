#pragma once

#include "CalibrationPoint.h"

// A calibration point of the Cedar-protocol pages (Cedar, Larch, Rowan): a written
// calibration value never takes effect in the device without the commit.
class CedarCalibrationPoint : public CalibrationPoint {
public:
    using CalibrationPoint::CalibrationPoint;

    // Makes the values written since the last commit take effect.
    static bool Commit(CCommManager* manager);
};
