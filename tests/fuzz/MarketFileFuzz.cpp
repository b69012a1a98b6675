// market_commodities.ini.txt as the user may have it, with the built-in goods file.
#include "tests/fuzz/ImportFuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initImportFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzImportWith("market_commodities.ini.txt", "Goods.ini.txt", ORVANEL_FUZZ_CORPUS "/goods_file/built-in-goods", data, size);
    return 0;
}
