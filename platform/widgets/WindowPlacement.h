#pragma once
// A window's position, size and show state under the keys "FormVersion",
// "Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos", "NormPos" and "Visible"
// of one settings section.
//
// "ShowCmd" is 1 for a normal, 2 for a minimized and 3 for a maximized
// window; "NormPos" is the window's normal (not maximized) geometry as left,
// top, right and bottom, right and bottom lying just past the window;
// "Flags" is 0 and "MinMaxPos" is "-1,-1,-1,-1", neither read back; "Visible"
// is "1" when written while the window is being destroyed, else "0".
#include <QPoint>
#include <QRect>
#include <string>

class IniFile;
class QWidget;

// Writes the placement keys of window into section (in memory), in the
// order listed above.
void writePlacement(IniFile& ini, const std::string& section, const QWidget& window, bool destroying);
// Applies a stored placement when one stored at the screen's current pixel
// density exists; returns whether it did. Malformed values count as none.
bool restorePlacement(const IniFile& ini, const std::string& section, QWidget& window);
// Where a window's frame goes to be centred on area. A frame larger than the
// area keeps its top left corner on the area, so that the title bar stays
// within reach.
QPoint centredFramePosition(QRect frame, const QRect& area);
// Centres window's frame on its screen's available area, keeping its size.
void centerOnScreen(QWidget& window);
