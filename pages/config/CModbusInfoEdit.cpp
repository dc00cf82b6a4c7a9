/*
 * Reads the set count of input-register words and puts into the edit box the text that the
 * family's function makes of them.
 */
#include "CModbusInfoEdit.h"

CModbusInfoEdit::CModbusInfoEdit(const ModbusLink& link, int address, int count, TextOfWords textOf)
    : m_register(link, address, ModbusFunction::kReadInput), m_count(count), m_textOf(textOf)
{
}

bool CModbusInfoEdit::Upload(CCommManager* manager)
{
    QList<quint16> words;
    // A failed read returns false before valueText is touched, so the box keeps what it showed.
    if (!m_register.ReadWords(*manager, m_count, words))
        return false;
    valueText = m_textOf(words);
    return true;
}
