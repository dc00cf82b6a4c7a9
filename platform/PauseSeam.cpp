/*
 * Keeps the pause handler in a function-local static built on first use; an empty std::function
 * tests false, so pauses fall back to a nested event loop ended by a precise single-shot timer.
 */
#include "PauseSeam.h"

#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace {

PauseHandler& Handler()
{
    static PauseHandler handler;
    return handler;
}

void WaitWithEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void PauseFor(int ms)
{
    if (ms <= 0)
        return;
    if (Handler())
        Handler()(ms);
    else
        WaitWithEventLoop(ms);
}

PauseHandler SetPauseHandler(PauseHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}
