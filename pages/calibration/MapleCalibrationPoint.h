#pragma once

#include "CalibrationPoint.h"
#include "ModelRecords.h"

#include <optional>

// A calibration point of the Maple isolators (Regular protocol): what the points share
// about the current model and about storing a number in device words.
class MapleCalibrationPoint : public CalibrationPoint {
public:
    using CalibrationPoint::CalibrationPoint;

    // The current model's Maple settings, as they are now.
    static const SMapleZorvBlock& Model();
    static bool IsAducm361();

protected:
    // The number a save stores: the value text times `scale`, truncated toward zero, times
    // `factor`. None, explained in a message box (caption "error"), when it is negative or
    // above `largest`: the device's words would hold a cut, different number.
    std::optional<qint64> StorableValue(double scale, qint64 factor, qint64 largest) const;
};
