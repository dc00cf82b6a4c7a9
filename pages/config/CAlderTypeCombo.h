#pragma once

#include "CSignalTypeCombo.h"

// The input or output signal type of an Alder isolator: a code in the high byte of its
// register (read with command 2, written with command 1 and a low byte of 0). Codes 1 and
// 2 are voltages (2: the bipolar or negative form), 0 a current.
class CAlderTypeCombo : public CSignalTypeCombo {
public:
    static constexpr int kCurrent = 0;
    static constexpr int kVoltage = 1;
    static constexpr int kBipolarVoltage = 2;

    CAlderTypeCombo(int address, std::span<const CodeText> table, const CodeFallback& fallback);

    // The list starts without a selection: until a type is shown or chosen there is no
    // type to write, and the check asks the user to choose one; a type the device reports
    // and the list lacks is refused as the base refuses it.
    bool CheckValue() override;

protected:
    bool ReadCode(CCommManager* manager, int& code) const override;
    bool WriteCode(CCommManager* manager, int code) const override;

private:
    int m_address;
};
