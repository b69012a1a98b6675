#pragma once
// The one way the program writes a file (ORV.Ini, ORV.Dat, the dumps,
// "Commodities.txt"): the whole content at once, into a temporary file that
// replaces the old one only when every byte has reached it.
#include <QString>
#include <string_view>

// Writes bytes as the whole content of the file at path. On any failure the
// old file stays exactly as it was and FileError::create is thrown, naming
// the full path and the system's reason ("No space left on device").
void writeWholeFile(const QString& path, std::string_view bytes);
