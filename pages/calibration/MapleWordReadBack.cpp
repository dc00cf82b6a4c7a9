/*
 * Reads one word from the subclass's address and shows it through the scale; a failed read leaves
 * valueText as it was.
 */
#include "MapleWordReadBack.h"

#include "CCommManager.h"
#include "RegularCommands.h"

bool MapleWordReadBack::Read(CCommManager& manager)
{
    int word = 0;
    if (!manager.ReadRegularParam(Address(), RegularCommand::kRead, word))
        return false;
    // With kMillivolts, the word 25000 shows as (25000 − 15000) / 100 = "100.00".
    valueText = QString::asprintf(m_scale.format, (word - m_scale.offset) / m_scale.divisor);
    return true;
}
