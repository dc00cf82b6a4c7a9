/*
 * Stores a point's value as a float register write followed by the commit; && skips the commit
 * when the write fails.
 */
#include "CedarFloatPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"

bool CedarFloatPoint::SaveValue(CCommManager* manager)
{
    return SaveFloat(manager, ValueAsFloat());
}

bool CedarFloatPoint::SaveFloat(CCommManager* manager, float value)
{
    return manager->WriteCedarFloat(m_address, CedarCommand::kWriteDword, value) && Commit(manager);
}
