#include "CTypeFeature.h"

#include "CCommManager.h"

bool CTypeFeature::PrepareDevice(CCommManager&)
{
    return true;
}

bool CTypeFeature::CheckConnection(CCommManager&)
{
    return true;
}

bool CTypeFeature::ProbeCedarDevice(CCommManager& manager)
{
    return manager.WriteCedarByte(0, 0, 0);
}
