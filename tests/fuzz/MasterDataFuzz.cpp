// ORV.Dat as the user may have it: the main window's load must either fill
// the whole trade table or stop with its error, and a table it accepted must
// come back unchanged when it is exported to ORV.Dat and loaded again.
#include "core/MasterData.h"
#include "routes/MainWindow.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

TradeTable table;

bool sameTable(const TradeTable& a, const TradeTable& b)
{
    const auto same = [](const StringList& x, const StringList& y) { return x.items() == y.items(); };
    return a.PriceTable == b.PriceTable && a.SellsTable == b.SellsTable && same(a.Locations, b.Locations)
        && same(a.OwnedBy, b.OwnedBy) && same(a.Systems, b.Systems) && same(a.Territory, b.Territory)
        && same(a.Ships, b.Ships) && same(a.ShortOwnedBy, b.ShortOwnedBy) && same(a.ShortSystems, b.ShortSystems)
        && same(a.ShortTerritory, b.ShortTerritory) && same(a.Commodities, b.Commodities) && same(a.Data, b.Data);
}

// The export writes ORV.Dat over the input; the next start loads it.
void expectExportLoadsTheSameTable()
{
    const TradeTable loaded = table;
    if (!endsInPlatformErrorAtWorst([] { fMain->MakeMasterDataFile(); }))
        return; // the writer refused a value it cannot store
    table = TradeTable();
    fuzzCheck(endsInPlatformErrorAtWorst([] { fMain->FormCreate(); }), "the load refused what the export wrote");
    fuzzCheck(sameTable(table, loaded), "the table changed through export and load");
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
    expectExportLoadsTheSameTable();
    return 0;
}
