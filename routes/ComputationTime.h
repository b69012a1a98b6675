#pragma once
#include <cstdint>
#include <string>

// A duration as "hh:nn:ss:zzz", the colons standing for the time separator
// of the user's locale. Only the time of day shows: hours wrap after 24.
std::string formatComputationTime(int64_t elapsedMs);
