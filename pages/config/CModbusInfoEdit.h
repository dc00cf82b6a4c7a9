#pragma once

#include "CObjEditProcess.h"
#include "ModbusRegister.h"

#include <span>

// Read-only information a Modbus device reports about itself in input registers (read
// with function 4), such as its firmware version: `count` words from a register, shown as
// the text a family makes of them. Never written: a download succeeds without sending.
class CModbusInfoEdit : public CObjEditProcess {
public:
    using TextOfWords = QString (*)(std::span<const quint16> words);

    CModbusInfoEdit(const ModbusLink& link, int address, int count, TextOfWords textOf);

    bool Upload(CCommManager* manager) override;

private:
    ModbusRegister m_register;
    int m_count;
    TextOfWords m_textOf;
};
