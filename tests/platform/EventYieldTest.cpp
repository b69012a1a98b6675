/*
 * Checks how long work and the event loop get along. While a BusyScope is open, actions given to
 * runWhenIdle are held back until the outermost scope ends; yieldToEventLoop and PacedYield
 * instead let pending events run in the middle of work. The tests note in local vectors and flags
 * what has run, and compare these before and after a scope ends or a yield is made.
 */
#include "platform/base/Errors.h"
#include "platform/base/EventYield.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(BusyScope, NestsAndRunsDeferredActionsOnceInOrderAtTheOutermostEnd)
{
    std::vector<std::string> ran;
    EXPECT_FALSE(applicationBusy());
    runWhenIdle([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran, std::vector<std::string>{"at once"});
    {
        BusyScope outer;
        {
            BusyScope inner;
            runWhenIdle([&] { ran.push_back("first"); });
        }
        EXPECT_TRUE(applicationBusy());
        runWhenIdle([&] { ran.push_back("second"); });
        // The inner scope has ended, yet "first" is still waiting because the outer one is open.
        EXPECT_EQ(ran.size(), 1u);
    }
    EXPECT_FALSE(applicationBusy());
    EXPECT_EQ(ran, (std::vector<std::string>{"at once", "first", "second"}));
    { BusyScope again; }
    // Actions leave the queue once they have run, so a later scope does not run them again.
    EXPECT_EQ(ran.size(), 3u);
}

TEST(BusyScope, DeferredActionMayStartWorkAndItsErrorsGoToTheErrorBox)
{
    ScriptedDialogs boxes;
    std::vector<std::string> ran;
    {
        BusyScope work;
        runWhenIdle([&] {
            // The action opens a scope of its own, so "after more" has to wait for the end of that
            // scope, which comes after "deferred" is noted.
            BusyScope more;
            runWhenIdle([&] { ran.push_back("after more"); });
            ran.push_back("deferred");
        });
        runWhenIdle([] { throw RangeError(); });
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"deferred", "after more"}));
    EXPECT_EQ(boxes.errors(), std::vector<std::string>{"Range check error"});
    EXPECT_FALSE(applicationBusy());
}

TEST(EventYield, HandlesPendingTimersAndPostedEvents)
{
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });

    class Recorder : public QObject {
    public:
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::User)
                received = true;
            return QObject::event(event);
        }
        bool received = false;
    } recorder;
    QCoreApplication::postEvent(&recorder, new QEvent(QEvent::User));

    yieldToEventLoop();
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(recorder.received);
}

TEST(PacedYield, YieldsOnlyWhenItsIntervalHasPassed)
{
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    // This interval does not pass before poll() is called, so no event is handled. now() yields
    // without regard to the interval, and an interval of 0 makes poll() yield at once.
    PacedYield slow(1000 * 1000);
    EXPECT_FALSE(slow.poll());
    EXPECT_FALSE(timerRan);
    slow.now();
    EXPECT_TRUE(timerRan);

    PacedYield always(0);
    EXPECT_TRUE(always.poll());
}

} // namespace
