#pragma once

#include "MapleCalibrationPoint.h"

// An input point of the Maple isolators whose value (a coefficient worked out from the
// device's converter codes) is stored as two words (MapleTwoWords). On channel 1, and for
// the resistance of channel 2, the device takes the high part as a data byte: a value
// whose high part needs more than a byte is refused, not cut.
class MapleCoefficientPoint : public MapleCalibrationPoint {
public:
    struct Store {
        int pairAddress;       // first address of the pair
        double scale;          // stored value = value text x scale
        bool highPartAsByte;   // the high part goes as data bytes (0, high)
    };
    MapleCoefficientPoint(Store store, CaliLimitPair limits)
        : MapleCalibrationPoint(std::move(limits)), m_store(store)
    {
    }

    // Both words, in address order; nothing when the value cannot be stored.
    bool SaveValue(CCommManager* manager) override;

private:
    Store m_store;
};
