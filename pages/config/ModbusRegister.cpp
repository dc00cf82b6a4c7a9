/*
 * Binds one register address to its link. Every read, multi-read, write and unanswered write first
 * waits the link's pause, then goes to the link's slave through CCommManager.
 */
#include "ModbusRegister.h"

#include "CCommManager.h"
#include "PauseSeam.h"

ModbusRegister::ModbusRegister(const ModbusLink& link, int address, int readFunction)
    : m_link(link), m_address(address), m_readFunction(readFunction)
{
}

bool ModbusRegister::Read(CCommManager& manager, quint16& word) const
{
    Pause();
    return manager.ReadModbusRegister(m_link.slave, m_readFunction, m_address, word);
}

bool ModbusRegister::ReadWords(CCommManager& manager, int count, QList<quint16>& words) const
{
    Pause();
    // The block starts at this register and uses the same read function as Read.
    return manager.ReadModbusRegisters(m_link.slave, count, m_readFunction, m_address, words);
}

bool ModbusRegister::Write(CCommManager& manager, quint16 word) const
{
    Pause();
    // Writes always use the single-register write function, whatever the read function is.
    return manager.WriteModbusRegister(m_link.slave, ModbusFunction::kWriteSingle, m_address, word);
}

bool ModbusRegister::SendWithoutReply(CCommManager& manager, quint16 word) const
{
    Pause();
    return manager.SendModbusNoReply(m_link.slave, ModbusFunction::kWriteSingle, m_address, word);
}

void ModbusRegister::Pause() const
{
    PauseFor(m_link.pauseMs);
}
