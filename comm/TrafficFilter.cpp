/*
 * Text is matched against the cells as TrafficCells formats them, so a search for "0a ff" or
 * "com3" matches what the window shows.
 */
#include "TrafficFilter.h"

#include "TrafficExport.h"

#include <algorithm>

bool TrafficFilter::Accepts(const TrafficEntry& entry) const
{
    if (m_port != 0 && entry.port != m_port)
        return false;
    if (m_text.isEmpty())
        return true;
    const QStringList cells = TrafficCells(entry);
    return std::any_of(cells.begin(), cells.end(),
                       [this](const QString& cell) { return cell.contains(m_text, Qt::CaseInsensitive); });
}
