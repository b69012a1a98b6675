#include "tests/support/ScriptedDialogs.h"
#include "platform/base/Errors.h"
#include "platform/base/HandlerGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(HandlerGuard, ShowsTheErrorAndKeepsWhatTheHandlerChanged)
{
    ScriptedDialogs boxes;
    int steps = 0;
    runGuarded([&] {
        ++steps;
        throw ListIndexError(161);
    });
    runGuarded([&] { throw std::runtime_error("plain failure"); });
    runGuarded([&] { throw 42; });
    runGuarded([&] { ++steps; });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(boxes.errors(), (std::vector<std::string>{"List index out of bounds (161)", "plain failure", "Unknown error"}));
}

class Counter {
public:
    void bump() { ++count; }
    void fail() { throw RangeError(); }
    int count = 0;
};

TEST(HandlerGuard, WrappedMethodsAndFunctionsRunGuarded)
{
    ScriptedDialogs boxes;
    Counter counter;
    guarded(&counter, &Counter::bump)();
    guarded(&counter, &Counter::fail)();
    int calls = 0;
    auto function = guarded([&calls] {
        ++calls;
        throw IntOverflowError();
    });
    function();
    function();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(boxes.errors(), (std::vector<std::string>{"Range check error", "Integer overflow", "Integer overflow"}));
}

TEST(HandlerGuard, UnansweredScriptedQuestionFailsAsAnError)
{
    ScriptedDialogs boxes;
    runGuarded([&] { dialogs().askYesNo("Overwrite?"); });
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_NE(boxes.errors()[0].find("Overwrite?"), std::string::npos);
}

} // namespace
