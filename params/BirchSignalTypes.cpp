/*
 * Reads and writes the two-byte signal-type register through the manager's Regular byte commands,
 * high byte first.
 */
#include "BirchSignalTypes.h"

#include "CCommManager.h"
#include "RegularCommands.h"

bool BirchSignalTypes::Read(CCommManager* manager, quint16& word)
{
    quint8 high = 0;
    quint8 low = 0;
    // On a failed read `word` is left as it was.
    if (!manager->ReadRegularBytes(kAddress, RegularCommand::kRead, &high, &low))
        return false;
    // For example, high 0x01 and low 0x03 give the word 0x0103.
    word = static_cast<quint16>(high << 8 | low);
    return true;
}

bool BirchSignalTypes::Write(CCommManager* manager, quint16 word)
{
    return manager->WriteRegularBytes(kAddress, RegularCommand::kWrite, static_cast<quint8>(word >> 8),
                                      static_cast<quint8>(word));
}
