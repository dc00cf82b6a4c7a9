#pragma once

#include "ReplyPlan.h"

#include <chrono>
#include <vector>

// How fast the simulated line is. A pseudo-terminal moves bytes at once; a serial line
// takes 10 bit times per byte (start, 8 data, stop). When paced, the device answers only
// after the request would have finished arriving, plus its turnaround, and sends its
// reply bytes one byte time apart, so the program sees a real line's timing.
class LineTiming {
public:
    using Duration = std::chrono::nanoseconds;

    LineTiming(int baudRate = 9600, bool paced = true, int turnaroundMs = 0);

    int BaudRate() const { return m_baudRate; }
    bool Paced() const { return m_paced; }
    int TurnaroundMs() const { return m_turnaroundMs; }

    Duration ByteTime() const;
    Duration WireTime(qsizetype bytes) const;

    // When each reply byte is complete at the program, counted from the moment the
    // request's last byte reached the device end of the line; for a hang-up, a single
    // moment at which the line closes; for a chatter, a single moment at which its first
    // noise byte is complete. Empty for a plan without a reply.
    std::vector<Duration> Schedule(const ReplyPlan& plan) const;
    // How far apart a chatter's noise bytes come: its gap plus a byte's wire time when
    // paced, never less than a millisecond (an endless stream must not spin the line).
    Duration ChatterInterval(const ReplyPlan& plan) const;

private:
    int m_baudRate;
    bool m_paced;
    int m_turnaroundMs;
};
