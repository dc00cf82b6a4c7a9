/*
 * Encodes currents for output readings, and fixes an output reading in memory or puts back the
 * value it showed before the fix.
 */
#include "FixedOutput.h"

#include "DevsimLog.h"

#include <algorithm>
#include <bit>
#include <cmath>

uint32_t FixedOutput::FloatMilliamperes(float milliamperes)
{
    return std::bit_cast<uint32_t>(milliamperes);
}

uint32_t FixedOutput::WordMicroamperes(float milliamperes)
{
    // 4.2 mA gives 4200 µA; negative currents give 0, and anything above 65.535 mA gives 65535.
    return static_cast<uint32_t>(std::lround(std::clamp(milliamperes * 1000.0f, 0.0f, 65535.0f)));
}

void FixedOutput::Drive(RegisterMemory& memory, float milliamperes)
{
    // Only the first Drive saves the reading, so after repeated drives Leave still restores the
    // value from before the first one.
    if (!m_normalOutput)
        m_normalOutput = memory.Read(m_reading.address, m_reading.cells);
    qCDebug(lcDevsim) << "fixed output" << milliamperes << "mA";
    memory.Write(m_reading.address, m_reading.cells, m_reading.encode(milliamperes));
}

void FixedOutput::Leave(RegisterMemory& memory)
{
    if (!m_normalOutput)
        return;
    qCDebug(lcDevsim) << "fixed output left";
    memory.Write(m_reading.address, m_reading.cells, *m_normalOutput);
    m_normalOutput.reset();
}
