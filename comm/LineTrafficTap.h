#pragma once

#include <QByteArray>
#include <QString>

// What the links tell whoever watches the line (the line traffic window): every frame sent
// and received, the bytes that belong to no transaction, and what happened between them
// (a retry, a cut reply wait, a port that did not open again).
enum class TrafficKind { Sent, Received, Stale, Event };

// One note, valid only during the call that hands it over.
struct TrafficNote {
    TrafficKind kind;
    unsigned port; // the serial port's number (COMn)
    const char* protocol; // the protocol table's name of the transaction, "" before the first
    const QByteArray& bytes;
    const QString& text; // what an event says
};

class ILineTrafficListener {
public:
    virtual ~ILineTrafficListener() = default;
    // Called on the thread that runs the transactions, in the order things happened.
    virtual void OnTraffic(const TrafficNote& note) = 0;
};

// Installs the one listener of the process (nullptr: none); returns the previous one.
ILineTrafficListener* SetLineTrafficListener(ILineTrafficListener* listener);
ILineTrafficListener* LineTrafficListener();

// Whether anybody reads the frames: a traffic listener or the debug frame log. A link asks
// this once per frame before it spends anything on the frame, so that an unwatched line
// costs one check.
bool FramesWatched();

// Hands the note to the listener, if there is one.
void TapTraffic(const TrafficNote& note);
