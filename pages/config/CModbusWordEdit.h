#pragma once

#include "CObjEditProcess.h"
#include "ModbusRegister.h"

// How a word of a Modbus device stands for a value: value = word / factor, shown with a
// printf format. A format of an integer conversion ("%d") shows the word itself.
struct WordScaling {
    float factor;
    const char* format;
};

// A parameter a Modbus device keeps in one 16-bit register, shown in an edit box. The
// word is signed (16-bit two's complement) or unsigned. A typed value is written as
// value × factor in single precision, to the nearest whole word where the product is
// within a thousandth of one, else truncated toward zero; a negative result goes as its
// two's complement.
class CModbusWordEdit : public CObjEditProcess {
public:
    enum class Sign { Unsigned, Signed };

    CModbusWordEdit(const ModbusRegister& reg, Sign sign, const WordScaling& scaling);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

    static QString TextOfWord(quint16 word, Sign sign, const WordScaling& scaling);
    static quint16 WordOfText(const QString& text, const WordScaling& scaling);

protected:
    // The scaling at the moment of a transfer; a parameter whose unit label decides
    // (tenths of a degree or whole ohms) overrides it.
    virtual WordScaling CurrentScaling() const;

private:
    ModbusRegister m_register;
    Sign m_sign;
    WordScaling m_scaling;
};
