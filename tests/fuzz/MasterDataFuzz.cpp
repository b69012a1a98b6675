// ORV.Dat as the user may have it: the start-up load must either fill the
// whole trade table or stop with its error, and a table it accepted must
// come back unchanged when it is exported to ORV.Dat and loaded again.
#include "core/ExternalDataFile.h"
#include "core/MasterData.h"
#include "core/TradeTableLoad.h"
#include "tests/fuzz/FuzzChecks.h"

namespace {

TradeTable table;
bool externalDataMarked = false;

void load()
{
    table = TradeTable();
    externalDataMarked = false;
    loadTradeTable(table, {}, [] { externalDataMarked = true; });
}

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
    const auto exportTable = [] {
        buildMasterDataFile(table);
        writeExternalDataFile(table);
    };
    if (!endsInPlatformErrorAtWorst(exportTable))
        return; // the writer refused a value it cannot store
    fuzzCheck(endsInPlatformErrorAtWorst(load), "the load refused what the export wrote");
    fuzzCheck(sameTable(table, loaded), "the table changed through export and load");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    enterFuzzWorkingDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeInputFile("ORV.Dat", data, size);
    if (!endsInPlatformErrorAtWorst(load))
        return 0;
    fuzzCheck(externalDataMarked, "the external data was not marked");
    fuzzCheck(table.Locations.count() == LocationCount && table.OwnedBy.count() == LocationCount
                  && table.Data.count() == LocationCount && table.Commodities.count() == CommodityCount,
              "a load that succeeded left a list short");
    expectExportLoadsTheSameTable();
    return 0;
}
