#pragma once

#include "TrafficEntry.h"

#include <QString>

// Which rows of the line traffic are shown: those of one port (0: every port) that contain
// the text (case ignored) in any of their cells as shown.
class TrafficFilter {
public:
    TrafficFilter() = default;
    TrafficFilter(unsigned port, const QString& text) : m_port(port), m_text(text.trimmed()) {}

    bool Accepts(const TrafficEntry& entry) const;
    bool IsEmpty() const { return m_port == 0 && m_text.isEmpty(); }

private:
    unsigned m_port = 0;
    QString m_text;
};
