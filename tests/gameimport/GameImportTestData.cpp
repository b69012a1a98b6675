/*
 * Builds the trade tables and game files that the import tests start from, and compares tables
 * cell by cell afterwards. The goods records are derived from the loaded master data, and
 * goodsFileText then lays them out at fixed line positions, so a goods file made from them agrees
 * with the built-in table. Files go into the current working directory.
 */
#include "tests/gameimport/GameImportTestData.h"

#include "core/MasterData.h"
#include "gameimport/CommodityPrices.h"
#include "platform/base/StringUtils.h"
#include "platform/base/WholeFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

TradeTable loadedTable()
{
    TradeTable table;
    readMasterData(table);
    return table;
}

TradeTable splitTable()
{
    TradeTable table = loadedTable();
    SplitCommodityPrices(table);
    return table;
}

std::vector<GoodsRecord> builtInGoods()
{
    // Not the split table, whose captions have already lost their prices.
    const TradeTable table = loadedTable();
    std::vector<GoodsRecord> goods;
    for (const std::string& caption : table.Commodities.items()) {
        // Each caption must hold " (" and end with a bracket. In "H Fuel (300)" open is 6 and the
        // size 12, so the price is the 12 - 6 - 3 = 3 characters from position 8, and the nickname
        // becomes h_fuel.
        const auto open = caption.find(" (");
        std::string nickname = lowerAscii(caption.substr(0, open));
        ReplaceChar(nickname, ' ', '_');
        goods.push_back({nickname, caption.substr(open + 2, caption.size() - open - 3)});
    }
    return goods;
}

std::string goodsFileText(const std::vector<GoodsRecord>& records, int lineCount, const std::string& firstLine)
{
    std::vector<std::string> lines(static_cast<size_t>(lineCount), "; filler");
    if (lineCount > 0)
        lines[0] = firstLine;
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t nicknameLine = 55 + 15 * i;
        if (nicknameLine < lines.size())
            lines[nicknameLine] = "nickname = commodity_" + records[i].nickname;
        if (nicknameLine + 4 < lines.size())
            lines[nicknameLine + 4] = "price = " + records[i].price;
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void writeWorkFile(const QString& name, const std::string& bytes)
{
    writeBytes(QDir::current().filePath(name), bytes);
}

void copyFixture(const QString& fixture, const QString& name)
{
    const std::string bytes = readWholeFile(fixturePath(QStringLiteral("gameimport/") + fixture));
    // ASSERT leaves only this function: the calling test goes on, without the file having been
    // written.
    ASSERT_FALSE(bytes.empty()) << fixture.toStdString();
    writeWorkFile(name, bytes);
}

void expectOnlyChanges(const TradeTable& before, const TradeTable& after, const std::vector<CellChange>& changes)
{
    // The expected grids are the old ones with the changes applied, so an unlisted cell that
    // changed and a listed one that did not take its value both show up as differences.
    PriceGrid prices = before.PriceTable;
    SellsGrid sells = before.SellsTable;
    for (const CellChange& change : changes) {
        prices[change.location][change.commodity] = change.price;
        sells[change.location][change.commodity] = change.flag;
    }
    // Gathered into one text, so that a failure lists all wrong cells at once.
    std::string differences;
    for (int l = 0; l < LocationCount; ++l) {
        for (int c = 0; c < CommodityCount; ++c) {
            if (after.PriceTable[l][c] != prices[l][c] || after.SellsTable[l][c] != sells[l][c])
                differences += "location " + std::to_string(l) + ", commodity " + std::to_string(c) + ": price "
                               + std::to_string(after.PriceTable[l][c]) + " flag '"
                               + std::string(1, after.SellsTable[l][c]) + "'\n";
        }
    }
    EXPECT_EQ(differences, "");
}
