#include "tests/fuzz/ImportFuzz.h"

#include "core/MasterData.h"
#include "gameimport/ImportCommand.h"
#include "platform/Dialogs.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const TradeTable& loadedTable()
{
    static const TradeTable loaded = [] {
        TradeTable table;
        readMasterData(table);
        return table;
    }();
    return loaded;
}

ScriptedDialogs& boxes()
{
    static ScriptedDialogs scripted;
    return scripted;
}

bool sameTradeData(const TradeTable& a, const TradeTable& b)
{
    return a.PriceTable == b.PriceTable && a.SellsTable == b.SellsTable
        && a.Commodities.items() == b.Commodities.items() && a.CommodPrices.items() == b.CommodPrices.items();
}

} // namespace

void initImportFuzz(int* argc, char*** argv)
{
    initFuzzProcess(argc, argv);
    loadedTable();
    boxes();
}

void fuzzImportWith(const char* gameFileName, const uint8_t* data, size_t size)
{
    writeInputFile(gameFileName, data, size);
    boxes().clear();
    TradeTable table = loadedTable();
    if (endsInPlatformErrorAtWorst([&] { ReadfromINIs(table, '.'); })) {
        fuzzCheck(!boxes().messages().empty() && boxes().messages().back() == "Complete.", "no \"Complete.\"");
        fuzzCheck(table.CommodPrices.count() == CommodityCount && table.Commodities.count() == CommodityCount,
                  "an import that succeeded left a list short");
        return;
    }
    fuzzCheck(sameTradeData(table, loadedTable()), "a failed import changed the trade data");
    for (const std::string& message : boxes().messages())
        fuzzCheck(message != "Complete.", "\"Complete.\" after a failure");
}
