#pragma once

#include "MonitorRangePoint.h"

// A range end of a Cedar-protocol transmitter (Cedar, Larch): the button takes the
// process value the device measures now, and saving writes it as the range limit, followed
// by the commit without which the device would not keep it.
class CedarRangePoint : public MonitorRangePoint {
public:
    CedarRangePoint(End end, int readingAddress, int limitAddress);

    // The measured value into the value text ("%.3f"); the button shows it.
    bool Calibrate(CCommManager* manager) override;
    bool SaveValue(CCommManager* manager) override;
    // An empty box would be written as 0: refused before the limits.
    bool CheckCaliLimit() override;

private:
    int m_readingAddress;
    int m_limitAddress;
};
