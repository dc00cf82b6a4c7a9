/*
 * Sequence numbers are running counts, and an entry lives in slot sequence % capacity. With
 * capacity 3, sequence 3 overwrites slot 0 and FirstSequence becomes 1.
 */
#include "TrafficRing.h"

#include <algorithm>

// Kept at least 1, so the modulo never divides by zero.
TrafficRing::TrafficRing(qsizetype capacity) : m_capacity(std::max<qsizetype>(capacity, 1)) {}

void TrafficRing::Append(TrafficEntry entry)
{
    // The slots grow up to the capacity, then the oldest is overwritten.
    const auto slot = static_cast<size_t>(m_end % static_cast<quint64>(m_capacity));
    if (slot == m_slots.size())
        m_slots.push_back(std::move(entry));
    else
        m_slots[slot] = std::move(entry);
    ++m_end;
    if (Size() > m_capacity)
        ++m_first;
}

void TrafficRing::Clear()
{
    m_first = m_end;
}

const TrafficEntry& TrafficRing::BySequence(quint64 sequence) const
{
    return m_slots[static_cast<size_t>(sequence % static_cast<quint64>(m_capacity))];
}
