/*
 * Checks that exceptions thrown by event handlers end in the error box instead of travelling on to
 * the caller. runGuarded runs a callable at once, and guarded wraps a function or a method for
 * later calls. ScriptedDialogs stands in for the real boxes and collects the texts they would
 * show.
 */
#include "platform/base/Errors.h"
#include "platform/base/HandlerGuard.h"
#include "tests/support/ScriptedDialogs.h"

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
    // A thrown int carries no text, so the box says "Unknown error". The count ends at 2 because
    // the step made before the first throw is not undone.
    runGuarded([&] { throw 42; });
    runGuarded([&] { ++steps; });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(boxes.errors(), (std::vector<std::string>{"List index out of bounds (161)", "plain failure", "Unknown error"}));
}

// The error box gets the whole message, in whatever characters it holds:
// what() would end at the NUL and show the omega as "?".
TEST(HandlerGuard, ShowsAPlatformErrorsWholeText)
{
    ScriptedDialogs boxes;
    const QString typed = QString::fromUtf8("Cannot store \"\u03A9") + QChar(u'\0') + QStringLiteral("mega\".");
    runGuarded([&] { throw PlatformError(typed); });
    // The length is given because the text holds a NUL, at which a plain literal would end: two
    // letters, the NUL, "cd", a blank and \xFC make 7 bytes.
    runGuarded([&] { throw PlatformError(std::string("Ab\0cd \xFC", 7)); });
    EXPECT_EQ(boxes.shownTexts(ScriptedDialogs::Kind::Error),
              (std::vector<QString>{typed, QStringLiteral("Ab") + QChar(u'\0') + QString::fromUtf8("cd \u00FC")}));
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
    // The wrapper can be called again after an error, and the second failure is shown as well.
    function();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(boxes.errors(), (std::vector<std::string>{"Range check error", "Integer overflow", "Integer overflow"}));
}

TEST(HandlerGuard, UnansweredScriptedQuestionFailsAsAnError)
{
    ScriptedDialogs boxes;
    // No answer is scripted, so the question itself throws, and the guard shows an error that
    // names it.
    runGuarded([&] { dialogs().askYesNo("Overwrite?"); });
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_NE(boxes.errors()[0].find("Overwrite?"), std::string::npos);
}

} // namespace
