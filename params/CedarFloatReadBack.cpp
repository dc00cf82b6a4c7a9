/*
 * Reads a float register with the double-word read command and shows it with three decimals; a
 * failed read keeps the previous text.
 */
#include "CedarFloatReadBack.h"

#include "CCommManager.h"
#include "CedarCommands.h"

bool CedarFloatReadBack::Upload(CCommManager* manager)
{
    return UploadFrom(manager, m_address);
}

bool CedarFloatReadBack::UploadFrom(CCommManager* manager, int address)
{
    float value = 0;
    if (!manager->ReadCedarFloat(address, CedarCommand::kReadDword, value))
        return false;
    valueText = QString::asprintf("%.3f", static_cast<double>(value));
    return true;
}
