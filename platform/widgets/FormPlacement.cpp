#include "platform/widgets/FormPlacement.h"

#include "platform/base/HandlerGuard.h"
#include "platform/base/IniFile.h"
#include "platform/widgets/WindowPlacement.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

std::vector<FormPlacement*>& livePlacements()
{
    static std::vector<FormPlacement*> placements;
    return placements;
}

} // namespace

FormPlacement::FormPlacement(QWidget* window, std::string section)
    : QObject(window)
    , window_(window)
    , section_(std::move(section))
{
    window_->installEventFilter(this);
    livePlacements().push_back(this);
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
    // walk a list that changes under it.
    const std::vector<FormPlacement*> placements = livePlacements();
    for (FormPlacement* placement : placements) {
        if (placement->shown_)
            placement->save(true);
    }
}

void FormPlacement::save(bool destroying)
{
    // Read afresh, so that what other windows wrote meanwhile is kept.
    IniFile ini(settingsFilePath(), settingsFileDisplayName());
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
        const IniFile ini(settingsFilePath(), settingsFileDisplayName());
        if (!restorePlacement(ini, section_, *window_) && !shown_)
            centerOnScreen(*window_);
        shown_ = true;
    } else if (event->type() == QEvent::Close) {
        // The close box; an error writing the file is reported, and the
        // window closes all the same.
        runGuarded([this] { saveIfShown(); });
    }
    return false;
}
