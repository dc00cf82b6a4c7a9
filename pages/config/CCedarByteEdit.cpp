/*
 * Reads and writes one Cedar byte register through the comm manager and shows it as decimal text.
 * A failed read returns false and leaves the text as it was.
 */
#include "CCedarByteEdit.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CrtNumber.h"

CCedarByteEdit::CCedarByteEdit(int address) : m_address(address) {}

bool CCedarByteEdit::Upload(CCommManager* manager)
{
    quint8 value = 0;
    if (!manager->ReadCedarByte(m_address, CedarCommand::kReadByte, value))
        return false;
    valueText = QString::asprintf("%d", value);
    return true;
}

bool CCedarByteEdit::Download(CCommManager* manager)
{
    // The cast keeps only the low 8 bits of the integer, so "300" goes out as 44.
    return manager->WriteCedarByte(m_address, CedarCommand::kWriteByte, static_cast<quint8>(CrtToLong(valueText)));
}
