#include "CCedarCodeCombo.h"

#include "CCommManager.h"
#include "CedarCommands.h"

CCedarCodeCombo::CCedarCodeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback)
    : CCodeCombo(table, fallback), m_address(address)
{
}

bool CCedarCodeCombo::ReadCode(CCommManager* manager, int& code) const
{
    quint8 byte = 0;
    if (!manager->ReadCedarByte(m_address, CedarCommand::kReadByte, byte))
        return false;
    code = byte;
    return true;
}

bool CCedarCodeCombo::WriteCode(CCommManager* manager, int code) const
{
    return manager->WriteCedarByte(m_address, CedarCommand::kWriteByte, static_cast<quint8>(code));
}
