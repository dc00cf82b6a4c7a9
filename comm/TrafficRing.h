#pragma once

#include "TrafficEntry.h"

#include <vector>

inline constexpr qsizetype kDefaultTrafficCapacity = 10000;

// The last `capacity` entries of the line traffic, oldest first: memory stays bounded
// however long the line runs. Every entry ever appended has a sequence number, so a view
// can tell which of the entries it shows have been dropped meanwhile.
class TrafficRing {
public:
    explicit TrafficRing(qsizetype capacity = kDefaultTrafficCapacity);

    void Append(TrafficEntry entry);
    // Drops every entry; sequence numbers go on.
    void Clear();

    qsizetype Size() const { return static_cast<qsizetype>(m_end - m_first); }
    qsizetype Capacity() const { return m_capacity; }
    // The sequence number of the oldest entry kept, and one past the newest.
    quint64 FirstSequence() const { return m_first; }
    quint64 EndSequence() const { return m_end; }
    // An entry kept: FirstSequence() <= sequence < EndSequence().
    const TrafficEntry& BySequence(quint64 sequence) const;

private:
    qsizetype m_capacity;
    std::vector<TrafficEntry> m_slots;
    quint64 m_first = 0;
    quint64 m_end = 0;
};
