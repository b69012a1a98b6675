/*
 * Checks the first import step, in which ReadGoodsFile replaces the table's commodity captions
 * with sorted "nickname (price)" texts from the goods file. The records sit at fixed line
 * positions, so a file that is too short fails at the first line it lacks. The step leaves the
 * price and sells grids alone and writes no Commodities.txt. Expected captions are built here from
 * the same records that went into the file.
 */
#include "gameimport/GoodsFile.h"
#include "tests/gameimport/GameImportTestData.h"

#include "platform/base/Collation.h"
#include "platform/base/Errors.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString GoodsFileName = QStringLiteral("Goods.ini.txt");
const std::string Compressed = "Goods.Ini is Compressed.  Please decompress and try again.";

std::vector<GoodsRecord> reversedGoods()
{
    // The built-in order is already alphabetical, so a reader that forgot to sort would go
    // unnoticed; reversed records reveal it.
    std::vector<GoodsRecord> goods = builtInGoods();
    std::reverse(goods.begin(), goods.end());
    return goods;
}

std::vector<std::string> sortedCaptions(const std::vector<GoodsRecord>& goods)
{
    std::vector<std::string> captions;
    for (const GoodsRecord& record : goods)
        captions.push_back(record.nickname + " (" + record.price + ")");
    // The order comes from compareText and not from plain byte comparison.
    std::stable_sort(captions.begin(), captions.end(),
                     [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; });
    return captions;
}

TEST(GoodsFile, StripsTheKeysInFrontOfNicknameAndPrice)
{
    // What follows the prefix is kept as it is, even the blank after "42 ". A line shorter than
    // its prefix, such as "price", gives an empty text.
    const struct {
        std::string nicknameLine, priceLine, nickname, price;
    } cases[] = {
        {"nickname = commodity_gold", "price = 425", "gold", "425"},
        {"nickname = commodity_", "price = ", "", ""},
        {"nickname", "price", "", ""},
        {"nickname = commodity_g", "price = 42 ", "g", "42 "},
    };
    for (const auto& c : cases) {
        std::string nickname = c.nicknameLine;
        std::string price = c.priceLine;
        StripGoodsPrefixes(nickname, price);
        EXPECT_EQ(nickname, c.nickname);
        EXPECT_EQ(price, c.price);
    }
}

TEST(GoodsFile, ReadsTheRecordsIntoSortedCaptions)
{
    TradeTable table = loadedTable();
    const TradeTable before = table;
    writeWorkFile(GoodsFileName, goodsFileText(reversedGoods(), 615));

    EXPECT_TRUE(ReadGoodsFile(table));

    // The captions still have the game's spelling, with small letters and underscores; display
    // names come from a later step.
    EXPECT_EQ(table.Commodities.items(), sortedCaptions(reversedGoods()));
    EXPECT_EQ(table.Commodities.items()[15], "h_fuel (300)");
    EXPECT_FALSE(table.Commodities.sorted());
    EXPECT_TRUE(table.PriceTable == before.PriceTable);
    EXPECT_TRUE(table.SellsTable == before.SellsTable);
    // Only an import that succeeds as a whole writes them out.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Commodities.txt")));
}

TEST(GoodsFile, StopsAtTheFirstMissingLine)
{
    // The missing line follows from the reading order, nickname before price. With 600 lines,
    // record 36 is complete (595 and 599) and record 37 fails at its nickname on 610. With 57
    // lines, record 0 has its nickname on 55 but no price on 59. With 614 lines only the very last
    // price is gone.
    const struct {
        int lineCount;
        int missingLine;
    } cases[] = {{614, 614}, {600, 610}, {57, 59}, {0, 55}};
    for (const auto& c : cases) {
        TradeTable table = loadedTable();
        writeWorkFile(GoodsFileName, goodsFileText(builtInGoods(), c.lineCount));
        expectError<ListIndexError>([&] { ReadGoodsFile(table); },
                                    "List index out of bounds (" + std::to_string(c.missingLine) + ")");
        EXPECT_FALSE(QFile::exists(QStringLiteral("Commodities.txt")));
    }
}

TEST(GoodsFile, RefusesOnlyAFileThatStartsWithBini)
{
    const struct {
        std::string firstLine;
        bool refused;
    } cases[] = {{"BINI", true}, {"BINIx\x01", true}, {"bini", false}, {" BINI", false}};
    for (const auto& c : cases) {
        ScriptedDialogs boxes;
        TradeTable table = loadedTable();
        const TradeTable before = table;
        // The records are complete in every case, so the first line alone decides whether the file
        // is refused.
        writeWorkFile(GoodsFileName, goodsFileText(builtInGoods(), 615, c.firstLine));

        EXPECT_EQ(ReadGoodsFile(table), !c.refused) << c.firstLine;

        EXPECT_EQ(boxes.messages(), c.refused ? std::vector<std::string>{Compressed} : std::vector<std::string>{})
            << c.firstLine;
        // A refused file must leave the old captions, while an accepted one shows the new spelling
        // in its first entry.
        if (c.refused)
            EXPECT_EQ(table.Commodities.items(), before.Commodities.items());
        else
            EXPECT_EQ(table.Commodities.items()[0], "alien_artifacts (270)");
    }
}

TEST(GoodsFile, WithoutAFileStopsWithTheMissingFileError)
{
    ScriptedDialogs boxes;
    TradeTable table = loadedTable();
    const TradeTable before = table;
    // The name without .txt is not taken as a substitute.
    writeWorkFile(QStringLiteral("Goods.ini"), goodsFileText(builtInGoods()));

    EXPECT_THROW(ReadGoodsFile(table), PlatformError);

    // A missing file is reported by the exception alone, without a message box.
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(table.Commodities.items(), before.Commodities.items());
}

TEST(GoodsFile, FindsTheFileInAnyLetterCase)
{
    TradeTable table = loadedTable();
    writeWorkFile(QStringLiteral("GOODS.INI.TXT"), goodsFileText(reversedGoods()));
    ReadGoodsFile(table);
    EXPECT_EQ(table.Commodities.items(), sortedCaptions(reversedGoods()));
}

} // namespace
