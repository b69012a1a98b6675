#pragma once
// What every fuzz target shares, on Qt Core alone: a private working
// directory and the one rule every target checks, that bad input ends only
// in the program's own error.
#include <cstddef>
#include <cstdint>
#include <functional>

// Makes a fresh temporary directory the working directory, once per process.
void enterFuzzWorkingDirectory();

// Writes the input to fileName in the working directory, replacing it.
void writeInputFile(const char* fileName, const uint8_t* data, size_t size);

// Runs step; returns true when it finished, false when it raised a
// PlatformError. Anything else escaping, or an error without its message,
// aborts the run so that libFuzzer keeps the input.
bool endsInPlatformErrorAtWorst(const std::function<void()>& step);

// Aborts with the message when the condition does not hold.
void fuzzCheck(bool condition, const char* what);
