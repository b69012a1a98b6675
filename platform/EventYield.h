#pragma once
// Lets the window repaint during long work. User input (keys, mouse, close
// requests from the window system) is held back until the work is over, so
// the work always reads one consistent set of inputs.
#include <QElapsedTimer>

// Handles pending paint and other non-input events once.
void yieldToEventLoop();

// True while a BusyScope is alive anywhere.
bool applicationBusy();

// Marks long work; windows defer a close asked for meanwhile (see
// deferCloseWhileBusy).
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
    // Call often; returns true when it yielded.
    bool poll();
    // Yields unconditionally (the final yield of a piece of work).
    void now();

private:
    QElapsedTimer timer_;
    int intervalMs_;
};
