// Goods.ini.txt as the user may have it, with a market file of the seed corpus.
#include "tests/fuzz/ImportFuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initImportFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzImportWith("Goods.ini.txt", "market_commodities.ini.txt", ORVANEL_FUZZ_CORPUS "/market_file/market_factors.ini.txt", data, size);
    return 0;
}
