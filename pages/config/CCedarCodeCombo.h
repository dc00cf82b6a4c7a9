#pragma once

#include "CCodeCombo.h"

// A code combo over a register of a Cedar-protocol device: a byte (read with command 12,
// written with command 11) or a 32-bit register (read with command 32, written with 31).
class CCedarCodeCombo : public CCodeCombo {
public:
    enum class Width { Byte, Dword };

    CCedarCodeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback, Width width = Width::Byte);

protected:
    bool ReadCode(CCommManager* manager, int& code) const override;
    bool WriteCode(CCommManager* manager, int code) const override;

private:
    int m_address;
    Width m_width;
};
