#include "CedarStateReadBack.h"

#include "CCommManager.h"
#include "CedarCommands.h"

bool CedarStateReadBack::Upload(CCommManager* manager)
{
    quint16 code = 0;
    if (!manager->ReadCedarWord(m_address, CedarCommand::kReadWord, code))
        return false;
    valueText = m_decode(code);
    return true;
}
