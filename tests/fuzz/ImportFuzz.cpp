/*
 * Runs the game file import on one fuzzed file beside a fixed companion file. Each input gets
 * fresh files, an empty message list and its own copy of the loaded table. The run must then end
 * in "Complete." with full lists, in a refusal of a compressed file, or in a PlatformError; the
 * last two must leave the trade data as it was.
 */
#include "tests/fuzz/ImportFuzz.h"

#include "core/MasterData.h"
#include "gameimport/ImportCommand.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>

namespace {

const TradeTable& loadedTable()
{
    // Parsed once and kept const, since it is both the start of each run and the measure of what a
    // failed import changed.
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

void fuzzImportWith(const char* gameFileName, const char* companionName, const char* companionSeed,
                    const uint8_t* data, size_t size)
{
    // Read on the first call only, so a later call with another seed path would still get the
    // first file's bytes.
    static const QByteArray companion = [companionSeed] {
        QFile seed(QString::fromLocal8Bit(companionSeed));
        fuzzCheck(seed.open(QIODevice::ReadOnly), "cannot read the other game file's seed");
        return seed.readAll();
    }();
    writeInputFile(companionName, reinterpret_cast<const uint8_t*>(companion.constData()),
                   static_cast<size_t>(companion.size()));
    writeInputFile(gameFileName, data, size);
    // Without this, the "Complete." of an earlier input could be taken for this run's result.
    boxes().clear();
    TradeTable table = loadedTable();
    const bool noError = endsInPlatformErrorAtWorst([&] { ReadfromINIs(table, '.'); });
    if (noError && !boxes().messages().empty() && boxes().messages().back() == "Complete.") {
        fuzzCheck(table.CommodPrices.count() == CommodityCount && table.Commodities.count() == CommodityCount,
                  "an import that succeeded left a list short");
        return;
    }
    // Ending without an error is allowed in just one other way, with the refusal as the last
    // message.
    if (noError)
        fuzzCheck(!boxes().messages().empty() && boxes().messages().back().ends_with("is Compressed.  Please decompress and try again."),
                  "an import ended without an error, a refused file or \"Complete.\"");
    // Reached after an error as well as after a refusal.
    fuzzCheck(sameTradeData(table, loadedTable()), "a failed import changed the trade data");
    // Looks at the whole list, as a "Complete." followed by a later message would escape the test
    // of the last one.
    for (const std::string& message : boxes().messages())
        fuzzCheck(message != "Complete.", "\"Complete.\" after a failure");
}
