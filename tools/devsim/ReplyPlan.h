#pragma once

#include <QByteArray>

// What the device does about one request it has taken: the reply bytes (none when it
// stays silent) and how they go on the line. The line (SimulatedLine) adds the wire time.
struct ReplyPlan {
    QByteArray request;
    QByteArray reply;
    int delayMs = 0;      // extra delay before the reply (late-reply fault)
    int gapMs = 0;        // silence between the reply's bytes
    bool hangUp = false;  // close the line instead of answering
    bool chatter = false; // instead of a reply, noise bytes gapMs apart for as long as the
                          // engine keeps chattering (DeviceEngine::IsChattering)
};
