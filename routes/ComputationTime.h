#pragma once
#include <cstdint>
#include <string>

class QLocale;

// The time separator of a locale: the character that follows the hours in its
// short time format, outside quoted text. ':' when that is no single ASCII
// punctuation character, as in "HH 'h' mm".
char timeSeparator(const QLocale& locale);

// A duration as "hh:nn:ss:zzz", the colons standing for the given separator.
// Only the time of day shows: hours wrap after 24.
std::string formatComputationTime(int64_t elapsedMs, char separator);
