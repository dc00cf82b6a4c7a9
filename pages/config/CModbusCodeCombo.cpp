/*
 * Reads and writes the combo's code as one 16-bit Modbus register word.
 */
#include "CModbusCodeCombo.h"

CModbusCodeCombo::CModbusCodeCombo(const ModbusRegister& reg, std::span<const CodeText> table,
                                   const CodeFallback& fallback)
    : CCodeCombo(table, fallback), m_register(reg)
{
}

bool CModbusCodeCombo::ReadCode(CCommManager* manager, int& code) const
{
    quint16 word = 0;
    if (!m_register.Read(*manager, word))
        return false;
    // A word is 0 to 65535, so the code is never negative.
    code = word;
    return true;
}

bool CModbusCodeCombo::WriteCode(CCommManager* manager, int code) const
{
    // A code above 65535 keeps only its low 16 bits.
    return m_register.Write(*manager, static_cast<quint16>(code));
}
