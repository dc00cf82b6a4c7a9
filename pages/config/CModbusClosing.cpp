/*
 * A closing download sends its value without waiting for a reply, and only when m_sends is set.
 */
#include "CModbusClosing.h"

CModbusClosing::CModbusClosing(const ModbusRegister& reg, quint16 value, bool sends)
    : m_register(reg), m_value(value), m_sends(sends)
{
}

bool CModbusClosing::Download(CCommManager* manager)
{
    return !m_sends || m_register.SendWithoutReply(*manager, m_value);
}
