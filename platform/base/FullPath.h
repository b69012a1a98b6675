#pragma once
// The full path an error message names: the file the user can look for,
// whatever path the program opened it by.
#include <QString>
#include <string>

// path made absolute against the working directory, in the system's own
// separators, as Windows-1252 bytes like every text the error box shows.
std::string fullPathForMessage(const QString& path);
