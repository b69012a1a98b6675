#include "platform/base/HandlerGuard.h"

#include "platform/base/Dialogs.h"
#include "platform/base/Errors.h"

#include <exception>

namespace {

template <class Show>
void report(const Show& show) noexcept
{
    // Showing the box can fail too (out of memory); the error is then lost
    // rather than thrown into the event loop.
    try {
        show();
    } catch (...) {
    }
}

} // namespace

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const PlatformError& e) {
        // The whole message, in any characters: what() would end at a NUL.
        report([&] { dialogs().showError(e.text()); });
    } catch (const std::exception& e) {
        report([&] { dialogs().error(e.what()); });
    } catch (...) {
        report([] { dialogs().error("Unknown error"); });
    }
}
