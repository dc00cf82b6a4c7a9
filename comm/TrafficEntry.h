#pragma once

#include "LineTrafficTap.h"

#include <QByteArray>
#include <QString>

// One row of the line traffic: a frame or an event, decoded when it was noted.
struct TrafficEntry {
    qint64 timeMs = 0; // milliseconds since the epoch
    unsigned port = 0; // COMn
    TrafficKind kind = TrafficKind::Event;
    QByteArray bytes;
    QString summary; // what the frame says, or what the event is
    QString events; // what went wrong with the frame, "; " between; empty when nothing
};

// Rows that show something went wrong: the events and the frames with a fault.
inline bool IsHighlighted(const TrafficEntry& entry)
{
    return entry.kind == TrafficKind::Event || entry.kind == TrafficKind::Stale || !entry.events.isEmpty();
}
