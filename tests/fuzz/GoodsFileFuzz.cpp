// Goods.ini.txt as the user may have it, the market file absent.
#include "tests/fuzz/ImportFuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initImportFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzImportWith("Goods.ini.txt", data, size);
    return 0;
}
