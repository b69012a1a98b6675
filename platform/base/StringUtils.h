#pragma once
// Small string routines: Left, Right, ReplaceChar and ProperCase serve the
// game-file import; lowerAscii also serves the settings keys, the dump
// command and the faction names. Letter case changes touch only the ASCII
// letters A-Z and a-z.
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
