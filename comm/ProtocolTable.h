#pragma once

#include "FrameDecoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CCommManager;

// One protocol of the links: a frame builder working from the manager's request fields and
// a reply parser filling its reply fields. A protocol without a builder has no frame of its
// own (HART devices are not driven by this program), so a transaction cannot run on it.
//
// The longest reply the parser accepts bounds the reply wait: a wait whose buffer grows
// past it by kReplyOverrunMargin, or that lasts longer than such a reply can take, is no
// reply (a line that chatters never falls silent for the 30 ms that end a reply).
struct ProtocolEntry {
    const char* name;
    bool (*build)(CCommManager& manager, QByteArray& frame);
    bool (*parse)(CCommManager& manager, const QByteArray& reply);
    int longestReply;
    // Where the request decides how long its reply is: the longest reply to the request in
    // the manager's request fields (at most longestReply); nullptr where it is fixed.
    int (*longestReplyTo)(const CCommManager& manager);
    // Whether the bytes received so far already form a reply the parser accepts to the
    // manager's current request: with fast reply detection on, the wait ends there instead
    // of at the silence after the last byte.
    bool (*complete)(const CCommManager& manager, const QByteArray& received);
    // What a frame of this protocol says, for the line traffic (FrameDecoding.h).
    FrameDecoding (*decode)(const QByteArray& frame, const QByteArray& request);
};

// Bytes beyond the longest reply that a wait still takes: line noise before a reply, which
// the parsers skip.
inline constexpr int kReplyOverrunMargin = 32;
// How many wire times of the request and its longest reply a wait allows beyond the
// no-reply time and the closing silence: room for a device that sends slower than its line.
inline constexpr int kReplyDeadlineFrames = 4;

// The row of that protocol name, or nullptr for a name the table does not know.
const ProtocolEntry* FindProtocol(const QString& name);

// The longest reply this protocol's parser accepts to the manager's current request.
int LongestReply(const ProtocolEntry& entry, const CCommManager& manager);
// The names of the device protocols (every row but the multimeters'), in table order: what
// a model's serial port type may name.
QStringList DeviceProtocolNames();

// Protocol names the wrappers use directly.
inline constexpr const char* kRegularProtocol = "COMforRegular";
inline constexpr const char* kCedarProtocol = "COMforCedar";
inline constexpr const char* kMeterProtocol = "COMforKeithley2000";
