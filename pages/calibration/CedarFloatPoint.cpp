#include "CedarFloatPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"

bool CedarFloatPoint::SaveValue(CCommManager* manager)
{
    return manager->WriteCedarFloat(m_address, CedarCommand::kWriteDword, ValueAsFloat()) && Commit(manager);
}
