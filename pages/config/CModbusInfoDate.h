#pragma once

#include "CObjDatePickerProcess.h"
#include "ModbusRegister.h"

// A date a Modbus device reports about itself (its firmware date) in three input
// registers: year, month, day. Never written: a download succeeds without sending. A date
// outside the accepted ones is refused as the family says.
class CModbusInfoDate : public CObjDatePickerProcess {
public:
    CModbusInfoDate(const ModbusLink& link, int address, const DeviceDateRefusal& refusal);

    bool Upload(CCommManager* manager) override;

private:
    ModbusRegister m_register;
    DeviceDateRefusal m_refusal;
};
