#pragma once

#include "CCodeCombo.h"
#include "ModbusRegister.h"

// A code combo over one register of a Modbus device.
class CModbusCodeCombo : public CCodeCombo {
public:
    CModbusCodeCombo(const ModbusRegister& reg, std::span<const CodeText> table, const CodeFallback& fallback);

protected:
    bool ReadCode(CCommManager* manager, int& code) const override;
    bool WriteCode(CCommManager* manager, int code) const override;

private:
    ModbusRegister m_register;
};
