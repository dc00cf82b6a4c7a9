#pragma once

#include <QString>
#include <QtGlobal>

// How a read-back row shows a 16-bit word of the device: taken as signed (two's
// complement) or not, divided by `divisor` as a floating-point number and printed with
// `format`; a divisor of 0 shows the (signed or unsigned) integer with "%d".
struct WordScale {
    bool isSigned;
    int divisor;
    const char* format;
};

namespace WordScales {
constexpr WordScale kCode{false, 0, "%d"};
constexpr WordScale kSignedCode{true, 0, "%d"};
constexpr WordScale kMilli{false, 1000, "%.3f"};         // µA shown in mA, mV in V
constexpr WordScale kSignedMilli{true, 1000, "%.3f"};
constexpr WordScale kVolts2500{false, 2500, "%.3f"};     // units of 0.4 mV shown in V
constexpr WordScale kSignedVolts2500{true, 2500, "%.3f"};
} // namespace WordScales

// A word of 32768 or more stands for word - 65536.
int SignedWord(quint16 word);

QString WordText(quint16 word, const WordScale& scale);

// A value the device keeps in two registers: the high part in the low data byte of one
// (its high data byte is not part of the value), the low 16 bits in the other. The high
// part weighs 65536, whereas the calibration writes it as value / 65535: a value saved
// as 199996 reads back as 199999.
qint64 JoinSplitValue(quint8 highPart, quint16 low);
