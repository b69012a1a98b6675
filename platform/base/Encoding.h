#pragma once
// Trade data is Windows-1252 bytes in std::string everywhere; widgets speak
// QString. Convert only at a widget's edge.
#include <QString>
#include <string>
#include <string_view>

QString toQt(std::string_view windows1252);
// Characters that Windows-1252 cannot hold become "?".
std::string fromQt(const QString& text);
// True when fromQt keeps every character of text, none becoming "?".
bool fitsWindows1252(const QString& text);
