#pragma once

#include "CSetObjProcess.h"
#include "ModelRecords.h"

#include <QString>

// A calibration point of the Cedar-protocol pages: its limit pair in the model's Cedar
// settings, read at the moment of the check (no pair: any value passes), and the commit
// without which a written calibration value never takes effect in the device.
class CedarCalibrationPoint : public CSetObjProcess {
public:
    using Limit = double SCedarBlock::*;
    explicit CedarCalibrationPoint(Limit max = nullptr, Limit min = nullptr) : m_max(max), m_min(min) {}

    bool CheckCaliLimit() override;

    // Makes the values written since the last commit take effect.
    static bool Commit(CCommManager* manager);

protected:
    // Puts a reading into the value text and the box; true.
    bool ShowValue(const QString& text);
    // The value text as the device stores it (single precision).
    float ValueAsFloat() const;
    // Explains (caption "error") why a reading cannot be used; false.
    bool RefuseReading(const QString& text) const;

private:
    Limit m_max;
    Limit m_min;
};
