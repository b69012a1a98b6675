#pragma once
// One game file of the import fed with the input, on the built-in table.
#include <cstddef>
#include <cstdint>

// Sets up the process and the loaded built-in table.
void initImportFuzz(int* argc, char*** argv);

// Writes the input as gameFileName and runs the whole import on a copy of the
// loaded table: it either ends with "Complete." and 38 base prices, or with
// the platform's error and the trade data exactly as before.
void fuzzImportWith(const char* gameFileName, const uint8_t* data, size_t size);
