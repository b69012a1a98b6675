#include "platform/base/EventYield.h"

#include "platform/base/HandlerGuard.h"

#include <QCoreApplication>
#include <deque>

namespace {

int busyDepth = 0;
std::deque<std::function<void()>> idleActions;

} // namespace

void yieldToEventLoop()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool applicationBusy()
{
    return busyDepth > 0;
}

void runWhenIdle(std::function<void()> action)
{
    if (applicationBusy())
        idleActions.push_back(std::move(action));
    else
        action();
}

BusyScope::BusyScope()
{
    ++busyDepth;
}

BusyScope::~BusyScope()
{
    --busyDepth;
    // An action may start new work of its own; what it queues then waits for
    // that work to end.
    while (!applicationBusy() && !idleActions.empty()) {
        std::function<void()> action = std::move(idleActions.front());
        idleActions.pop_front();
        runGuarded(action);
    }
}

PacedYield::PacedYield(int intervalMs) : intervalMs_(intervalMs)
{
    timer_.start();
}

bool PacedYield::poll()
{
    // Reading the clock costs more than a step of the work it paces.
    if (calls_++ % CallsPerClockRead != 0)
        return false;
    if (timer_.elapsed() < intervalMs_)
        return false;
    now();
    return true;
}

void PacedYield::now()
{
    yieldToEventLoop();
    timer_.restart();
}
