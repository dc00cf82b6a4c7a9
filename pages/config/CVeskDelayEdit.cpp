/*
 * Milliseconds with factor 1000: typing 2.5 s sends the word 2500; the check uses the bounds 10
 * and 0.
 */
#include "CVeskDelayEdit.h"

CVeskDelayEdit::CVeskDelayEdit(const ModbusRegister& reg) : CModbusWordEdit(reg, Sign::Unsigned, {1000.0f, "%.1f"}) {}

bool CVeskDelayEdit::CheckValue()
{
    return CheckRange(10, 0, QStringLiteral("10"), QStringLiteral("0"));
}
