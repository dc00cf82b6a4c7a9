/*
 * Reads a version word and shows it as hundredths.
 */
#include "CCedarVersionEdit.h"

#include "CCommManager.h"
#include "CedarCommands.h"

CCedarVersionEdit::CCedarVersionEdit(int address) : m_address(address) {}

bool CCedarVersionEdit::Upload(CCommManager* manager)
{
    quint16 word = 0;
    if (!manager->ReadCedarWord(m_address, CedarCommand::kReadWord, word))
        return false;
    // A word of 105 gives "1.05"; "%4.2f" keeps two decimals in at least four characters.
    valueText = QString::asprintf("%4.2f", static_cast<double>(static_cast<float>(word) / 100.0f));
    return true;
}
