/*
 * Runs the whole import through ReadfromINIs, from both game files to captions, prices, sells
 * flags and Commodities.txt. The command first checks that both files exist, then shows the
 * waiting message, reads them, and announces completion only at the end. An import that stops on
 * the way, by an error or a compressed file, must leave the trade data and Commodities.txt as they
 * were. The failure tests therefore keep a copy of the table from before the call and compare it
 * afterwards.
 */
#include "gameimport/ImportCommand.h"
#include "tests/gameimport/GameImportTestData.h"

#include "platform/base/Errors.h"
#include "platform/base/WholeFile.h"
#include "tests/support/SameTradeData.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const std::string PleaseWait = "This may take some time.  Please wait.";
const std::string Complete = "Complete.";

// The built-in goods with gold and water at other base prices.
std::vector<GoodsRecord> changedGoods(const std::string& goldPrice, const std::string& waterPrice)
{
    std::vector<GoodsRecord> goods = builtInGoods();
    // The records keep the order of the built-in captions, so the commodity indices fit them too.
    goods[Gold].price = goldPrice;
    goods[Water].price = waterPrice;
    return goods;
}

void writeMarket(const std::string& body)
{
    // The goods belong to one base, li01_01_base, which is Planet Manhattan. Other locations
    // therefore keep the base prices.
    writeWorkFile(QStringLiteral("market_commodities.ini.txt"), "[BaseGood]\r\nbase = li01_01_base\r\n" + body + "\r\n\r\n");
}

TEST(ImportCommand, WithoutBothGameFilesNamesTheMissingOnesAndChangesNothing)
{
    const std::string dir = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    const struct {
        bool goods, market;
        std::string error;
    } cases[] = {
        {false, false, "Cannot import: \"Goods.ini.txt\" and \"market_commodities.ini.txt\" are not in the working directory (" + dir + ")."},
        {true, false, "Cannot import: \"market_commodities.ini.txt\" is not in the working directory (" + dir + ")."},
        {false, true, "Cannot import: \"Goods.ini.txt\" is not in the working directory (" + dir + ")."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ScriptedDialogs boxes;
        // The cases share one working directory, so files from the previous case have to go first.
        QFile::remove(QStringLiteral("Goods.ini.txt"));
        QFile::remove(QStringLiteral("market_commodities.ini.txt"));
        if (c.goods)
            writeWorkFile(QStringLiteral("Goods.ini.txt"), goodsFileText(builtInGoods()));
        if (c.market)
            writeMarket("MarketGood = commodity_gold, 0, -1, 1, 500, 0, 2");
        TradeTable table = loadedTable();
        const TradeTable before = table;

        // Both files are checked before anything else happens, so not even the waiting message has
        // been shown.
        expectError<PlatformError>([&] { ReadfromINIs(table, '.'); }, c.error);

        EXPECT_TRUE(boxes.shown().empty());
        expectSameTradeData(before, table);
        EXPECT_FALSE(QFile::exists(QStringLiteral("Commodities.txt")));
    }
}

TEST(ImportCommand, RebuildsCaptionsPricesAndFlagsFromBothFiles)
{
    ScriptedDialogs boxes;
    TradeTable table = loadedTable();
    // Both new prices differ from the built-in 425 and 30, so a result based on the old ones would
    // be noticed.
    writeWorkFile(QStringLiteral("Goods.ini.txt"), goodsFileText(changedGoods("500", "20")));
    writeMarket("MarketGood = commodity_gold, 0, -1, 1, 500, 0, 2\r\n"
                "MarketGood = commodity_water, 0, -1, 0, 500, 0, 1.5");

    ReadfromINIs(table, '.');

    EXPECT_EQ(boxes.messages(), (std::vector<std::string>{PleaseWait, Complete}));
    EXPECT_EQ(table.Commodities.items()[Gold], "Gold (500)");
    EXPECT_EQ(table.Commodities.items()[15], "H Fuel (300)");
    EXPECT_EQ(table.Commodities.items()[21], "Mox Fuel (240)");
    EXPECT_EQ(table.CommodPrices.items()[Water], "20");
    // A market price is the base price times the last field: 500 * 2 = 1000 for gold and 20 * 1.5
    // = 30 for water. The third number after the nickname sets the sells flag, 1 giving 'Y' and 0
    // the zero character.
    EXPECT_EQ(table.PriceTable[PlanetManhattan][Gold], 1000);
    EXPECT_EQ(table.SellsTable[PlanetManhattan][Gold], 'Y');
    EXPECT_EQ(table.PriceTable[PlanetManhattan][Water], 30);
    EXPECT_EQ(table.SellsTable[PlanetManhattan][Water], '\0');
    // The market file does not name this location, so it has the new base price and not the one
    // from the master data.
    EXPECT_EQ(table.PriceTable[AberdeenBorderStation][Gold], 500);
    // The captions as the goods file gives them, in their sorted order.
    const std::string written = readWholeFile(QStringLiteral("Commodities.txt"));
    // The first caption has 21 characters, and CR LF makes 23.
    EXPECT_EQ(written.substr(0, 23), "alien_artifacts (270)\r\n");
    EXPECT_NE(written.find("\r\ngold (500)\r\nh_fuel (300)\r\n"), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 38);

    // A second import works from its own goods file's base prices.
    writeWorkFile(QStringLiteral("Goods.ini.txt"), goodsFileText(changedGoods("100", "20")));
    // The same table is used again, with gold at base 500 and 1000 on Planet Manhattan. The result
    // must be 100 * 2 = 200, with nothing carried over from the first run.
    ReadfromINIs(table, '.');
    EXPECT_EQ(table.Commodities.items()[Gold], "Gold (100)");
    EXPECT_EQ(table.PriceTable[PlanetManhattan][Gold], 200);
    EXPECT_EQ(table.PriceTable[AberdeenBorderStation][Gold], 100);
}

// Closing after an import must not ask about saving, and an edit made
// before it must still be offered for saving.
TEST(ImportCommand, LeavesDataChangedAlone)
{
    ScriptedDialogs boxes;
    writeWorkFile(QStringLiteral("Goods.ini.txt"), goodsFileText(builtInGoods()));
    writeMarket("MarketGood = commodity_gold, 0, -1, 1, 500, 0, 2");
    // Both starting values are needed: false shows that the import does not set the flag, true
    // that it does not clear it.
    for (const bool changed : {false, true}) {
        TradeTable table = loadedTable();
        table.DataChanged = changed;
        ReadfromINIs(table, '.');
        EXPECT_EQ(table.DataChanged, changed);
    }
}

TEST(ImportCommand, ACompressedGameFileStopsTheImportAndChangesNothing)
{
    // With gold and water at price 1, any value that slipped into the table from the refused
    // import would differ from the built-in one.
    const std::string goods = goodsFileText(changedGoods("1", "1"));
    const std::string market = "[BaseGood]\r\nbase = li01_01_base\r\nMarketGood = commodity_gold, 0, -1, 1, 500, 0, 2\r\n\r\n";
    // In the second case the goods file is good and only the market file is refused, so captions
    // already read from the goods file must not reach the caller's table either.
    const struct {
        std::string goodsFile, marketFile, message;
    } cases[] = {
        {goodsFileText(changedGoods("1", "1"), 615, "BINI"), market,
         "Goods.Ini is Compressed.  Please decompress and try again."},
        {goods, "BINI\r\n" + market, "Market_Commodities.Ini is Compressed.  Please decompress and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedDialogs boxes;
        writeWorkFile(QStringLiteral("Goods.ini.txt"), c.goodsFile);
        writeWorkFile(QStringLiteral("market_commodities.ini.txt"), c.marketFile);
        TradeTable table = loadedTable();
        const TradeTable before = table;

        // A compressed file is no exception: the call returns normally, and only the message and
        // the missing "Complete." tell that nothing was imported.
        ReadfromINIs(table, '.');

        EXPECT_EQ(boxes.messages(), (std::vector<std::string>{PleaseWait, c.message}));
        expectSameTradeData(before, table);
        EXPECT_EQ(table.Commodities.items()[Gold], "Gold (425)");
        EXPECT_FALSE(QFile::exists(QStringLiteral("Commodities.txt")));
    }
}

TEST(ImportCommand, FailedImportLeavesTheTradeTableAndCommoditiesFileUnchanged)
{
    const std::string goods = goodsFileText(changedGoods("1", "1"));
    const std::string harmless = "MarketGood = commodity_gold, 0, -1, 1, 500, 0, 2";
    // The cases fail at different stages: reading the goods file, converting the base prices, and
    // reading the market lines. The blanks in ' Y' and ' 2x' are those after the commas, which
    // stay part of the field. In the last case 1 * 1e10 does not fit the 32-bit price.
    const struct {
        const char* what;
        std::string goodsFile;
        std::string marketBody;
        std::string error;
    } cases[] = {
        {"goods file one line short", goodsFileText(changedGoods("1", "1"), 614), harmless, "List index out of bounds (614)"},
        {"base price not an integer", goodsFileText(changedGoods("1.5", "1")), harmless, "'1.5' is not a valid integer value"},
        {"sells field not an integer", goods, "MarketGood = commodity_gold, 0, -1, Y, 500, 0, 2", "' Y' is not a valid integer value"},
        {"factor not a number", goods, "MarketGood = commodity_gold, 0, -1, 1, 500, 0, 2x", "' 2x' is not a valid floating point value"},
        {"price out of range", goods, "MarketGood = commodity_gold, 0, -1, 1, 500, 0, 1e10", "Range check error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs boxes;
        writeWorkFile(QStringLiteral("Goods.ini.txt"), c.goodsFile);
        writeMarket(c.marketBody);
        // A file from before must survive unchanged, so the import may write its own only after
        // every step that can fail.
        writeWorkFile(QStringLiteral("Commodities.txt"), "from an earlier import\r\n");
        TradeTable table = loadedTable();
        // The table does not start out freshly loaded, so the comparison with the copy also covers
        // a state left by earlier work.
        table.CommodPrices.add("from an earlier import");
        const TradeTable before = table;

        expectError<PlatformError>([&] { ReadfromINIs(table, '.'); }, c.error);

        expectSameTradeData(before, table);
        // The error reaches the caller as an exception, so the waiting message stays the only box.
        EXPECT_EQ(boxes.messages(), std::vector<std::string>{PleaseWait});
        EXPECT_EQ(readWholeFile(QStringLiteral("Commodities.txt")), "from an earlier import\r\n");
    }
}

} // namespace
