#pragma once

#include "CedarCalibrationPoint.h"

// A calibration point stored in the device as a float register.
class CedarFloatPoint : public CedarCalibrationPoint {
public:
    CedarFloatPoint(int address, CaliLimitPair limits) : CedarCalibrationPoint(std::move(limits)), m_address(address) {}

    // The value text as a float at the point's register, then the commit.
    bool SaveValue(CCommManager* manager) override;

protected:
    // `value` at the point's register, then the commit; the second only after the first.
    bool SaveFloat(CCommManager* manager, float value);

private:
    int m_address;
};
