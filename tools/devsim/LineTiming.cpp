#include "LineTiming.h"

namespace {

constexpr int kBitsPerByte = 10;

} // namespace

LineTiming::LineTiming(int baudRate, bool paced, int turnaroundMs)
    : m_baudRate(baudRate > 0 ? baudRate : 9600), m_paced(paced), m_turnaroundMs(turnaroundMs > 0 ? turnaroundMs : 0)
{
}

LineTiming::Duration LineTiming::ByteTime() const
{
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
    std::vector<Duration> moments;
    for (qsizetype i = 0; i < plan.reply.size(); ++i)
        moments.push_back(start + (m_paced ? WireTime(i + 1) : Duration::zero()) + milliseconds(plan.gapMs) * i);
    return moments;
}
