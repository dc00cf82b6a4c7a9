/*
 * Sends the Cedar commit: dword 0 to address 0 with the make-effective command.
 */
#include "CedarCalibrationPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"

bool CedarCalibrationPoint::Commit(CCommManager* manager)
{
    return manager->WriteCedarDword(0, CedarCommand::kMakeEffective, 0);
}
