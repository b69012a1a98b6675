#pragma once
// One game file of the import fed with the input, on the built-in table.
#include <cstddef>
#include <cstdint>

// Sets up the process and the loaded built-in table.
void initImportFuzz(int* argc, char*** argv);

// Writes the input as gameFileName and the other game file from its seed
// corpus (companionSeed, a path), and runs the whole import on a copy of the
// loaded table: it either ends with "Complete." and 38 base prices, or, after
// the platform's error or a refused compressed file, with the trade data
// exactly as before and no "Complete.".
void fuzzImportWith(const char* gameFileName, const char* companionName, const char* companionSeed,
                    const uint8_t* data, size_t size);
