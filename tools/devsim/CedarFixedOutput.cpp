/*
 * Drive saves the output register's bits once, then overwrites them with a float of mA; Leave
 * writes those bits back and forgets them.
 */
#include "CedarFixedOutput.h"

#include "DevsimLog.h"

#include <bit>

namespace {
constexpr int kFloatBytes = 4;
}

void CedarFixedOutput::Drive(RegisterMemory& memory, float milliamperes)
{
    // Only the first drive saves, so chained drives still restore the original reading.
    if (!m_normalOutput)
        m_normalOutput = memory.Read(m_outputAddress, kFloatBytes);
    qCDebug(lcDevsim) << "fixed output" << milliamperes << "mA";
    memory.Write(m_outputAddress, kFloatBytes, std::bit_cast<uint32_t>(milliamperes));
}

void CedarFixedOutput::Leave(RegisterMemory& memory)
{
    if (!m_normalOutput)
        return;
    qCDebug(lcDevsim) << "fixed output left";
    memory.Write(m_outputAddress, kFloatBytes, *m_normalOutput);
    m_normalOutput.reset();
}
