#pragma once

#include "MapleCoefficientPoint.h"

// The millivolt point of a Maple channel, run with 100 mV applied: the device measures the
// input as millivolts and answers a converter code; the coefficient is 65535 / code x
// 100000 x the model's mVCoef.
class MapleMillivoltPoint : public MapleCoefficientPoint {
public:
    MapleMillivoltPoint(int codeAddress, Store store);

    bool Calibrate(CCommManager* manager) override;

    // Codes below this are no measurement of 100 mV.
    static constexpr int kSmallestCode = 10;

private:
    int m_codeAddress;
};
