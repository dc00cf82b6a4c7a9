#pragma once

#include "CCodeCombo.h"

// A code combo over a byte register of a Cedar-protocol device (read with command 12,
// written with command 11).
class CCedarCodeCombo : public CCodeCombo {
public:
    CCedarCodeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback);

protected:
    bool ReadCode(CCommManager* manager, int& code) const override;
    bool WriteCode(CCommManager* manager, int code) const override;

private:
    int m_address;
};
