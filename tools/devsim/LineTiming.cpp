/*
 * Turns the line's baud rate, pacing and turnaround into the moments at which a reply plan's bytes
 * come due, each counted from the request's end at the device. Schedule builds on WireTime, which
 * scales ByteTime, and on ChatterInterval for endless noise.
 */
#include "LineTiming.h"

#include <algorithm>

namespace {

constexpr int kBitsPerByte = 10;

} // namespace

// A baud rate of zero or below falls back to 9600 and a negative turnaround to 0, so ByteTime
// never divides by zero.
LineTiming::LineTiming(int baudRate, bool paced, int turnaroundMs)
    : m_baudRate(baudRate > 0 ? baudRate : 9600), m_paced(paced), m_turnaroundMs(turnaroundMs > 0 ? turnaroundMs : 0)
{
}

LineTiming::Duration LineTiming::ByteTime() const
{
    // Ten bit times per byte: at 9600 baud, 10 s / 9600 is about 1041667 ns.
    return Duration(std::chrono::seconds(kBitsPerByte)) / m_baudRate;
}

LineTiming::Duration LineTiming::WireTime(qsizetype bytes) const
{
    return ByteTime() * bytes;
}

std::vector<LineTiming::Duration> LineTiming::Schedule(const ReplyPlan& plan) const
{
    using std::chrono::milliseconds;
    const Duration start = (m_paced ? WireTime(plan.request.size()) : Duration::zero())
                           + milliseconds(m_turnaroundMs) + milliseconds(plan.delayMs);
    if (plan.hangUp)
        return {start};
    if (plan.chatter)
        return {start + ChatterInterval(plan)};
    std::vector<Duration> moments;
    for (qsizetype i = 0; i < plan.reply.size(); ++i)
        moments.push_back(start + (m_paced ? WireTime(i + 1) : Duration::zero()) + milliseconds(plan.gapMs) * i);
    return moments;
}

LineTiming::Duration LineTiming::ChatterInterval(const ReplyPlan& plan) const
{
    using std::chrono::milliseconds;
    const Duration interval = milliseconds(plan.gapMs) + (m_paced ? ByteTime() : Duration::zero());
    return std::max<Duration>(interval, milliseconds(1));
}
