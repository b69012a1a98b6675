#include "platform/widgets/FormPlacement.h"

#include "platform/base/Errors.h"
#include "platform/base/HandlerGuard.h"
#include "platform/base/IniFile.h"
#include "platform/widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <vector>

namespace {

std::vector<FormPlacement*>& livePlacements()
{
    static std::vector<FormPlacement*> placements;
    return placements;
}

// As the application quits it closes every window still on screen, before
// the exit step writes their placements: those closes are the exit's, not
// the user's, and must not write a second time. The quit is seen by a filter
// on the application, which gets it before the application handles it.
// A quit that a window refuses leaves the program running: once the event
// loop has control again, a close is the user's again.
class QuitWatch : public QObject {
public:
    explicit QuitWatch(QCoreApplication* application) : QObject(application) { application->installEventFilter(this); }

    static bool quitting() { return quitting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == parent()) {
            quitting_ = true;
            QMetaObject::invokeMethod(this, [] { quitting_ = false; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static inline bool quitting_ = false;
};

// One watch for the application's life, made with the first placement.
void watchForQuit()
{
    [[maybe_unused]] static const QuitWatch* const watch = new QuitWatch(QCoreApplication::instance());
}

} // namespace

FormPlacement::FormPlacement(QWidget* window, std::string section)
    : QObject(window)
    , window_(window)
    , section_(std::move(section))
{
    window_->installEventFilter(this);
    livePlacements().push_back(this);
    watchForQuit();
}

FormPlacement::~FormPlacement()
{
    auto& placements = livePlacements();
    placements.erase(std::remove(placements.begin(), placements.end(), this), placements.end());
}

void FormPlacement::saveIfShown()
{
    if (shown_)
        save(false);
}

void FormPlacement::saveAllAtExit()
{
    // A copy: nothing here should add or remove one, but a save must never
    // walk a list that changes under it. A write that fails keeps no other
    // window from writing its own; the first failure is passed on.
    const std::vector<FormPlacement*> placements = livePlacements();
    std::exception_ptr firstFailure;
    for (FormPlacement* placement : placements) {
        if (!placement->shown_)
            continue;
        try {
            placement->save(true);
        } catch (const IniWriteError&) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void FormPlacement::save(bool destroying)
{
    // Read afresh, so that what other windows wrote meanwhile is kept.
    IniFile ini = openSettingsFile();
    writePlacement(ini, section_, *window_, destroying);
    ini.save();
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    // A spontaneous show is the window system bringing the window back (from
    // minimized, say); only a show by the program restores the placement.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        const IniFile ini = openSettingsFile();
        if (!restorePlacement(ini, section_, *window_) && !shown_)
            centerOnScreen(*window_);
        shown_ = true;
    } else if (event->type() == QEvent::Close && !QuitWatch::quitting()) {
        // The close box; an error writing the file is reported, and the
        // window closes all the same.
        runGuarded([this] { saveIfShown(); });
    }
    return false;
}
