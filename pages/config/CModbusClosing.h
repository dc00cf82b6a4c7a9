#pragma once

#include "CObjEditProcess.h"
#include "ModbusRegister.h"

// The hidden closing parameter of a Modbus page: its download sends the closing value to
// the closing register without waiting for a reply (the device does not answer it) and
// always succeeds; a variant without a closing command sends nothing. An upload sends
// nothing.
class CModbusClosing : public CObjEditProcess {
public:
    CModbusClosing(const ModbusRegister& reg, quint16 value, bool sends = true);

    bool Download(CCommManager* manager) override;

private:
    ModbusRegister m_register;
    quint16 m_value;
    bool m_sends;
};
