/*
 * Keeps the sequence numbers of the ring entries that pass the filter, plus a mark of how far the
 * ring has been scanned. Refresh removes rows whose entries the ring has dropped from its front
 * and appends rows for entries past the mark, while Reset and SetFilter rebuild the whole list.
 * Rows reach their entries by sequence number through the ring, so a row stays tied to its entry
 * while older rows disappear.
 */
#include "LineTrafficModel.h"

#include "TrafficExport.h"
#include "TrafficRing.h"

#include <QBrush>
#include <QColor>

namespace {
const QColor kHighlightBackground(255, 228, 196);
const QColor kEventText(170, 0, 0);
} // namespace

LineTrafficModel::LineTrafficModel(const TrafficRing& ring, QObject* parent)
    : QAbstractTableModel(parent), m_ring(ring), m_scanned(ring.FirstSequence())
{
    Reset();
}

void LineTrafficModel::Refresh()
{
    // Sequence numbers in m_shown only grow, so the dropped ones form a prefix: with rows {5, 7,
    // 12} and the ring starting at 8, rows 0 and 1 are removed.
    qsizetype dropped = 0;
    while (dropped < static_cast<qsizetype>(m_shown.size()) && m_shown[dropped] < m_ring.FirstSequence())
        ++dropped;
    if (dropped > 0) {
        beginRemoveRows({}, 0, static_cast<int>(dropped - 1));
        m_shown.erase(m_shown.begin(), m_shown.begin() + dropped);
        endRemoveRows();
    }
    std::vector<quint64> added;
    // When more entries arrived than the ring holds, some left before they were scanned; starting
    // from the max skips to the first entry still held.
    for (quint64 sequence = std::max(m_scanned, m_ring.FirstSequence()); sequence < m_ring.EndSequence(); ++sequence) {
        if (m_filter.Accepts(m_ring.BySequence(sequence)))
            added.push_back(sequence);
    }
    // The mark moves on even when nothing passed the filter, so rejected entries are not tested
    // again.
    m_scanned = m_ring.EndSequence();
    if (added.empty())
        return;
    const int first = rowCount();
    // With 10 rows and 3 new entries accepted, rows 10 to 12 are announced.
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    m_shown.insert(m_shown.end(), added.begin(), added.end());
    endInsertRows();
}

void LineTrafficModel::SetFilter(const TrafficFilter& filter)
{
    m_filter = filter;
    Reset();
}

void LineTrafficModel::Reset()
{
    beginResetModel();
    m_shown.clear();
    for (quint64 sequence = m_ring.FirstSequence(); sequence < m_ring.EndSequence(); ++sequence) {
        if (m_filter.Accepts(m_ring.BySequence(sequence)))
            m_shown.push_back(sequence);
    }
    m_scanned = m_ring.EndSequence();
    endResetModel();
}

const TrafficEntry& LineTrafficModel::Entry(int row) const
{
    return m_ring.BySequence(m_shown[static_cast<size_t>(row)]);
}

QList<const TrafficEntry*> LineTrafficModel::Entries(const QList<int>& rows) const
{
    QList<const TrafficEntry*> entries;
    for (int row : rows)
        entries << &Entry(row);
    return entries;
}

QList<const TrafficEntry*> LineTrafficModel::AllEntries() const
{
    QList<const TrafficEntry*> entries;
    for (int row = 0; row < rowCount(); ++row)
        entries << &Entry(row);
    return entries;
}

int LineTrafficModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int LineTrafficModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(TrafficColumn::Count);
}

QVariant LineTrafficModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TrafficEntry& entry = Entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return TrafficCell(entry, static_cast<TrafficColumn>(index.column()));
    case Qt::BackgroundRole:
        // Highlighted entries get both the background and the red text; others keep the view's
        // defaults.
        return IsHighlighted(entry) ? QVariant(QBrush(kHighlightBackground)) : QVariant();
    case Qt::ForegroundRole:
        return IsHighlighted(entry) ? QVariant(QBrush(kEventText)) : QVariant();
    default:
        return {};
    }
}

QVariant LineTrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return TrafficColumnTitles().value(section);
    return {};
}
