/*
 * Turns each traffic note into a decoded ring entry: OnTraffic keeps the last frame sent on each
 * port and decodes every later reply or stray bytes on that port against it. Listen installs or
 * removes the recorder as the process's one listener; appended tells readers an entry was added.
 */
#include "LineTrafficRecorder.h"

#include "Language.h"
#include "ProtocolTable.h"

#include <QDateTime>

#include <algorithm>

LineTrafficRecorder::LineTrafficRecorder(qsizetype capacity, QObject* parent) : QObject(parent), m_ring(capacity) {}

LineTrafficRecorder::~LineTrafficRecorder()
{
    // Clears the process listener only if it is this recorder, so destroying an idle recorder
    // leaves another recorder's listening in place.
    Listen(false);
}

void LineTrafficRecorder::Listen(bool on)
{
    if (on)
        SetLineTrafficListener(this);
    else if (IsListening())
        SetLineTrafficListener(nullptr);
}

void LineTrafficRecorder::Clear()
{
    // Only the ring is emptied: the last requests stay, so a reply after a clear is still decoded
    // against its request and Ports still lists the port.
    m_ring.Clear();
}

QList<unsigned> LineTrafficRecorder::Ports() const
{
    QList<unsigned> ports = m_lastRequest.keys();
    std::sort(ports.begin(), ports.end());
    return ports;
}

void LineTrafficRecorder::OnTraffic(const TrafficNote& note)
{
    if (note.kind == TrafficKind::Sent)
        m_lastRequest.insert(note.port, note.bytes);
    m_ring.Append(Decoded(note));
    emit appended();
}

TrafficEntry LineTrafficRecorder::Decoded(const TrafficNote& note) const
{
    TrafficEntry entry{QDateTime::currentMSecsSinceEpoch(), note.port, note.kind, note.bytes, {}, {}};
    if (note.kind == TrafficKind::Event) {
        entry.summary = note.text;
        return entry;
    }
    QStringList events;
    if (note.kind == TrafficKind::Stale)
        events << Tr("Bytes outside a transaction", "事务之外的字节");
    // An empty reception means the wait ended with nothing; it gets no protocol decoding.
    if (note.kind == TrafficKind::Received && note.bytes.isEmpty()) {
        entry.events = Tr("No reply", "无应答");
        return entry;
    }
    const ProtocolEntry* protocol = FindProtocol(QLatin1String(note.protocol));
    if (protocol && protocol->decode) {
        // Stray bytes are read as a reply too: they are most often a late one.
        const QByteArray request = note.kind == TrafficKind::Sent ? QByteArray() : m_lastRequest.value(note.port);
        const FrameDecoding decoding = protocol->decode(note.bytes, request);
        entry.summary = decoding.summary;
        events << decoding.events;
    }
    entry.events = events.join(QStringLiteral("; "));
    return entry;
}
