/*
 * Default device-type steps: both checks succeed without any traffic. It also provides the probe
 * write for Cedar-protocol devices.
 */
#include "CTypeFeature.h"

#include "CCommManager.h"
#include "CedarCommands.h"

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
    // The manager's result is returned unchanged.
    return manager.WriteCedarByte(0, CedarCommand::kProbe, 0);
}
