#pragma once
// Small string routines of the import, the settings file and the lists.
// Letter case changes and comparisons touch only the ASCII letters A-Z and
// a-z; every other character counts as itself.
#include <QStringView>
#include <string>
#include <string_view>

// First n characters; all of s when n >= its length; empty when n <= 0.
std::string Left(std::string_view s, long long n);
// Last n characters; all of s when n >= its length; empty when n <= 0.
std::string Right(std::string_view s, long long n);
// Replaces every a in s by b, in place.
void ReplaceChar(std::string& s, char a, char b);
// In place: a letter becomes capital when it is the first character or the
// character before it has a code below 48, small otherwise.
void ProperCase(std::string& s);
std::string lowerAscii(std::string_view s);
// True when a and b are the same text but for the letter case of A-Z, a-z.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b);
bool sameIgnoringAsciiCase(QStringView a, QStringView b);
