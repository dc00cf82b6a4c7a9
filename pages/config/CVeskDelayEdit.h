#pragma once

#include "CModbusWordEdit.h"

// A delay of a Vesk relay: milliseconds in an unsigned word, shown and typed in seconds
// with one decimal, 0 to 10 s.
class CVeskDelayEdit : public CModbusWordEdit {
public:
    explicit CVeskDelayEdit(const ModbusRegister& reg);

    bool CheckValue() override;
};
