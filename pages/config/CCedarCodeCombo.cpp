/*
 * Supplies the register access for a code combo on a Cedar-protocol device. The width chosen at
 * construction picks between the byte and 32-bit read and write commands, and the base class turns
 * codes into texts and back.
 */
#include "CCedarCodeCombo.h"

#include "CCommManager.h"
#include "CedarCommands.h"

#include <limits>

CCedarCodeCombo::CCedarCodeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback, Width width)
    : CCodeCombo(table, fallback), m_address(address), m_width(width)
{
}

bool CCedarCodeCombo::ReadCode(CCommManager* manager, int& code) const
{
    if (m_width == Width::Dword) {
        quint32 dword = 0;
        // A failed read returns false before code is assigned, so the caller's value stays as it
        // was.
        if (!manager->ReadCedarDword(m_address, CedarCommand::kReadDword, dword))
            return false;
        // A value beyond the codes of any table stays outside the table, not a negative code.
        code = dword > static_cast<quint32>(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(dword);
        return true;
    }
    quint8 byte = 0;
    if (!manager->ReadCedarByte(m_address, CedarCommand::kReadByte, byte))
        return false;
    code = byte;
    return true;
}

bool CCedarCodeCombo::WriteCode(CCommManager* manager, int code) const
{
    if (m_width == Width::Dword)
        return manager->WriteCedarDword(m_address, CedarCommand::kWriteDword, static_cast<quint32>(code));
    // At byte width only the low 8 bits of the code are sent, so a code of 256 goes out as 0.
    return manager->WriteCedarByte(m_address, CedarCommand::kWriteByte, static_cast<quint8>(code));
}
