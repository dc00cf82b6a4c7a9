#pragma once

#include "TrafficFilter.h"

#include <QAbstractTableModel>

#include <deque>

class TrafficRing;

// The rows of the line traffic window: the ring's entries that pass the filter, oldest
// first. Refresh takes in what the ring gained and lost since the last call, row by row,
// so a selection survives the traffic that goes on.
class LineTrafficModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LineTrafficModel(const TrafficRing& ring, QObject* parent = nullptr);

    void Refresh();
    void SetFilter(const TrafficFilter& filter);
    // After the ring was cleared.
    void Reset();

    const TrafficEntry& Entry(int row) const;
    QList<const TrafficEntry*> Entries(const QList<int>& rows) const;
    QList<const TrafficEntry*> AllEntries() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TrafficRing& m_ring;
    TrafficFilter m_filter;
    std::deque<quint64> m_shown; // sequence numbers of the rows
    quint64 m_scanned = 0; // the ring's entries before this one have been looked at
};
