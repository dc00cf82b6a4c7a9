#pragma once

#include "AlderFixture.h"
#include "BirchFamily.h"
#include "MaplePageFixture.h"

// The simulator's Birch splitter (recorded) in place of the Maple device, so that a test
// sees the registers and drive codes a page used (TakeRecordedRequests).
class BirchPageFixture : public MaplePageFixture {
protected:
    std::unique_ptr<DeviceFamily> MakeFamily() const override
    {
        return std::make_unique<RecordingFamily>(std::make_unique<BirchFamily>());
    }
};
