#pragma once

#include "ModbusFunctions.h"

#include <QList>
#include <QtGlobal>

class CCommManager;

// How the parameters of one page reach a Modbus device: its slave number, and the pause
// the device needs before each transaction (0: none).
struct ModbusLink {
    int slave;
    int pauseMs;

    ModbusLink WithoutPause() const { return {slave, 0}; }
};

// One register of a Modbus device as a parameter reaches it: each transaction waits the
// link's pause first, reads with the register's read function (3 for holding registers,
// 4 for input registers) and writes with function 6.
class ModbusRegister {
public:
    ModbusRegister(const ModbusLink& link, int address, int readFunction = ModbusFunction::kReadHolding);

    bool Read(CCommManager& manager, quint16& word) const;
    // `count` consecutive registers from this one.
    bool ReadWords(CCommManager& manager, int count, QList<quint16>& words) const;
    bool Write(CCommManager& manager, quint16 word) const;
    // A write the device does not answer (a closing command): sent once, always true.
    bool SendWithoutReply(CCommManager& manager, quint16 word) const;

    int Address() const { return m_address; }

private:
    void Pause() const;

    ModbusLink m_link;
    int m_address;
    int m_readFunction;
};
