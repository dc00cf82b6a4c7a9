/*
 * Holds the process's single traffic listener in an atomic pointer: SetLineTrafficListener swaps
 * it and returns the old one, and TapTraffic and FramesWatched read it for each frame.
 */
#include "LineTrafficTap.h"

#include "CommLog.h"

#include <atomic>

namespace {
std::atomic<ILineTrafficListener*> g_listener{nullptr};
} // namespace

ILineTrafficListener* SetLineTrafficListener(ILineTrafficListener* listener)
{
    return g_listener.exchange(listener);
}

ILineTrafficListener* LineTrafficListener()
{
    return g_listener.load(std::memory_order_relaxed);
}

bool FramesWatched()
{
    return LineTrafficListener() || lcFrames().isDebugEnabled();
}

void TapTraffic(const TrafficNote& note)
{
    if (ILineTrafficListener* listener = LineTrafficListener())
        listener->OnTraffic(note);
}
