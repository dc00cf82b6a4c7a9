/*
 * Converts between one 16-bit register word and edit-box text. An upload reads the word and
 * formats it, and a download parses the text, scales it and writes the word. Both take their
 * scaling from CurrentScaling at the moment of the transfer, so an override changes both
 * directions together.
 */
#include "CModbusWordEdit.h"

#include "CrtNumber.h"
#include "DeviceWord.h"

#include <cstring>

namespace {

// True when the printf format ends in d, i or u, so the value goes to asprintf as an int rather
// than as a double; an empty format counts as not integer.
bool IsIntegerFormat(const char* format)
{
    const size_t length = std::strlen(format);
    return length > 0 && std::strchr("diu", format[length - 1]) != nullptr;
}

} // namespace

CModbusWordEdit::CModbusWordEdit(const ModbusRegister& reg, Sign sign, const WordScaling& scaling)
    : m_register(reg), m_sign(sign), m_scaling(scaling)
{
}

bool CModbusWordEdit::Upload(CCommManager* manager)
{
    quint16 word = 0;
    if (!m_register.Read(*manager, word))
        return false;
    valueText = TextOfWord(word, m_sign, CurrentScaling());
    return true;
}

bool CModbusWordEdit::Download(CCommManager* manager)
{
    return m_register.Write(*manager, WordOfText(valueText, CurrentScaling()));
}

WordScaling CModbusWordEdit::CurrentScaling() const
{
    return m_scaling;
}

QString CModbusWordEdit::TextOfWord(quint16 word, Sign sign, const WordScaling& scaling)
{
    // A signed word is read as two's complement, so 0xFFFF gives -1 while unsigned it gives 65535.
    const int value = sign == Sign::Signed ? static_cast<qint16>(word) : word;
    if (IsIntegerFormat(scaling.format))
        return QString::asprintf(scaling.format, value);
    // The division is done in float: word 235 with factor 10 and "%.1f" shows "23.5".
    return QString::asprintf(scaling.format, static_cast<double>(static_cast<float>(value) / scaling.factor));
}

quint16 CModbusWordEdit::WordOfText(const QString& text, const WordScaling& scaling)
{
    // Text "23.5" with factor 10 gives 235.0 in single precision before DeviceWordFromScaled turns
    // it into a whole number.
    const float scaled = static_cast<float>(CrtToDouble(text)) * scaling.factor;
    return static_cast<quint16>(DeviceWordFromScaled(scaled));
}
