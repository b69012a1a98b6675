#pragma once
// Comparison of Windows-1252 text for sorted lists and sorted report lists.
// Letters compare without accents and without letter case; a blank or any
// punctuation sorts before digits, digits before letters; a text sorts before
// a longer text that begins with it; numbers are not read as numbers.
#include <string>
#include <string_view>

// <0, 0, >0; letter case ignored (the sorted string lists).
int compareText(std::string_view a, std::string_view b);

// Like compareText, but texts equal apart from letter case are then ordered
// by letter case (the sorted captions of report lists).
int compareTextCase(std::string_view a, std::string_view b);

// A key whose byte order is compareText's order; cache it to compare often.
std::string collationKey(std::string_view text);
