#include "CedarCalibrationPoint.h"

#include "CCommManager.h"

namespace {
constexpr int kCommitCommand = 91;
}

bool CedarCalibrationPoint::Commit(CCommManager* manager)
{
    return manager->WriteCedarDword(0, kCommitCommand, 0);
}
