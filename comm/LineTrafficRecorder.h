#pragma once

#include "LineTrafficTap.h"
#include "TrafficRing.h"

#include <QHash>
#include <QObject>

// Keeps the line traffic while it listens: each frame decoded by its protocol as it comes
// (a reply against the request last sent on its port), each event in its place, the last
// entries of all in a ring. It listens only while told to, and a line nobody listens to
// costs nothing.
class LineTrafficRecorder : public QObject, public ILineTrafficListener {
    Q_OBJECT
public:
    explicit LineTrafficRecorder(qsizetype capacity = kDefaultTrafficCapacity, QObject* parent = nullptr);
    ~LineTrafficRecorder() override;

    // Installs or removes this recorder as the process's traffic listener.
    void Listen(bool on);
    bool IsListening() const { return LineTrafficListener() == this; }

    const TrafficRing& Ring() const { return m_ring; }
    // The ports that have carried a request, in ascending order.
    QList<unsigned> Ports() const;
    void Clear();

    void OnTraffic(const TrafficNote& note) override;

signals:
    // An entry has been added to the ring.
    void appended();

private:
    TrafficEntry Decoded(const TrafficNote& note) const;

    TrafficRing m_ring;
    QHash<unsigned, QByteArray> m_lastRequest; // by port
};
