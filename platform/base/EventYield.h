#pragma once
// Lets the window repaint during long work. User input (keys, mouse, close
// requests from the window system) is held back until the work is over, so
// the work always reads one consistent set of inputs.
#include <QElapsedTimer>
#include <functional>

// Handles pending paint and other non-input events once.
void yieldToEventLoop();

// True while a BusyScope is alive anywhere.
bool applicationBusy();

// Runs action at once when no BusyScope is alive; else queues it to run once,
// in the order queued, when the outermost BusyScope ends (a close asked for
// during a search waits for the search). Errors of a queued action go to the
// error box.
void runWhenIdle(std::function<void()> action);

// Marks long work; see runWhenIdle.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// Yields when about intervalMs of work have passed since the last yield.
class PacedYield {
public:
    explicit PacedYield(int intervalMs = 15);
    // Call at every step of the work: it reads the clock only every
    // CallsPerClockRead calls, so the check costs next to nothing; true when
    // this call yielded.
    bool poll();
    // Yields unconditionally (the final yield of a piece of work).
    void now();

private:
    static constexpr unsigned CallsPerClockRead = 32;
    QElapsedTimer timer_;
    int intervalMs_;
    unsigned calls_ = 0;
};
