#pragma once
// A window's position, size and show state under the keys "FormVersion",
// "Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos", "NormPos" and "Visible"
// of one settings section.
#include <string>

class IniFile;
class QWidget;

// Writes the placement keys of window into section (in memory).
void writePlacement(IniFile& ini, const std::string& section, const QWidget& window, bool destroying);
// Applies a stored placement when one stored at the screen's current pixel
// density exists; returns whether it did.
bool restorePlacement(const IniFile& ini, const std::string& section, QWidget& window);
