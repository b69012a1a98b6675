#include "platform/base/HandlerGuard.h"

#include "platform/base/Dialogs.h"

#include <exception>

namespace {

void report(const char* text) noexcept
{
    // Showing the box can fail too (out of memory); the error is then lost
    // rather than thrown into the event loop.
    try {
        dialogs().error(text);
    } catch (...) {
    }
}

} // namespace

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("Unknown error");
    }
}
