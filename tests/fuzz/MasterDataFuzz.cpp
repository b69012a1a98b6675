// ORV.Dat as the user may have it: the main window's load must either fill
// the whole trade table or stop with its error, and a table it accepted must
// come back unchanged through the export's writer and the reader.
#include "core/MasterData.h"
#include "routes/MainWindow.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

TradeTable table;

void expectWriterRoundTrip(const TradeTable& loaded)
{
    TradeTable copy = loaded;
    if (!endsInPlatformErrorAtWorst([&] { buildMasterDataFile(copy); }))
        return; // the writer refused a value it cannot store
    fuzzCheck(endsInPlatformErrorAtWorst([&] { readMasterData(copy); }), "the reader refused what the writer wrote");
    fuzzCheck(copy.PriceTable == loaded.PriceTable, "prices changed through write and read");
    fuzzCheck(copy.SellsTable == loaded.SellsTable, "sells flags changed through write and read");
    fuzzCheck(copy.Locations.items() == loaded.Locations.items(), "locations changed through write and read");
    fuzzCheck(copy.Commodities.items() == loaded.Commodities.items(), "captions changed through write and read");
    fuzzCheck(copy.Data.items() == loaded.Data.items(), "data lines changed through write and read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    initFuzzProcess(argc, argv);
    static TfMain window(table);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeInputFile("ORV.Dat", data, size);
    table = TradeTable();
    if (!endsInPlatformErrorAtWorst([] { fMain->FormCreate(); }))
        return 0;
    fuzzCheck(fMain->windowTitle() == QStringLiteral("Orvanel (External Data)"), "caption not marked");
    fuzzCheck(table.Locations.count() == LocationCount && table.OwnedBy.count() == LocationCount
                  && table.Data.count() == LocationCount && table.Commodities.count() == CommodityCount,
              "a load that succeeded left a list short");
    expectWriterRoundTrip(table);
    return 0;
}
