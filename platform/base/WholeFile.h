#pragma once
// Whole files at once. The one way the program writes a file (ORV.Ini,
// ORV.Dat, the dumps, "Commodities.txt"): the whole content into a temporary
// file that replaces the old one only when every byte has reached it. And
// the one way it reads a file as a whole: the settings file, the built-in
// resources.
#include <QString>
#include <string>
#include <string_view>

// The whole content of the file at path (a resource path ":/..." as well),
// byte for byte; empty when the file cannot be read or is no regular file
// once links are followed: a pipe would wait for a writer and a device such
// as /dev/zero never ends.
std::string readWholeFile(const QString& path);

// Writes bytes as the whole content of the file at path. On any failure the
// old file stays exactly as it was and FileError::create is thrown, naming
// the full path and the system's reason ("No space left on device"). A link
// to a regular file is written through; a link to something that is no
// regular file (a pipe, a device) is replaced by the file itself, as a pipe
// or a device at path is, and nothing ever opens it.
void writeWholeFile(const QString& path, std::string_view bytes);
