/*
 * Reads a 24-bit Maple value from its two registers and shows it divided and formatted.
 */
#include "SplitValueReadBack.h"

#include "CCommManager.h"
#include "ReadBackText.h"
#include "RegularCommands.h"

bool SplitValueReadBack::Upload(CCommManager* manager)
{
    quint8 ignored = 0;
    quint8 highPart = 0;
    int low = 0;
    // The high register's upper byte is discarded. If either read fails, the text stays unchanged.
    if (!manager->ReadRegularBytes(m_registers.highPart, RegularCommand::kRead, &ignored, &highPart)
        || !manager->ReadRegularParam(m_registers.low, RegularCommand::kRead, low))
        return false;
    const qint64 value = JoinSplitValue(highPart, static_cast<quint16>(low));
    // Resistance example: 200000 / 100 with "%.2f" shows "2000.00".
    valueText = QString::asprintf(m_format, static_cast<double>(value) / m_divisor);
    return true;
}
