/*
 * Checks the two steps that take commodity captions apart and put them together again.
 * SplitCommodityPrices cuts "Gold (425)" into a name and a base price and fills the price grid
 * from the latter; ConvertCommodityNames later joins both lists into display captions. The second
 * step needs the price list that the first one leaves behind.
 */
#include "gameimport/CommodityPrices.h"
#include "tests/gameimport/GameImportTestData.h"

#include "platform/base/Errors.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(CommodityPrices, SplitResetsEveryCellToTheBasePriceUnsold)
{
    TradeTable table = loadedTable();
    SplitCommodityPrices(table);

    EXPECT_EQ(table.CommodPrices.count(), CommodityCount);
    EXPECT_EQ(table.Commodities.items()[0], "Alien Artifacts");
    EXPECT_EQ(table.CommodPrices.items()[0], "270");
    EXPECT_EQ(table.Commodities.items()[Gold], "Gold");
    // Every location starts from the same base prices, so whatever the master data held in these
    // cells must be gone.
    for (int l = 0; l < LocationCount; ++l) {
        for (int c = 0; c < CommodityCount; ++c) {
            ASSERT_EQ(table.PriceTable[l][c], std::stoi(table.CommodPrices.items()[c]));
            ASSERT_EQ(table.SellsTable[l][c], '\0');
        }
    }
}

TEST(CommodityPrices, SplitCutsCaptionsAtTheirFirstBrackets)
{
    // The price is the text between the first opening and the first closing bracket. The name ends
    // one character before the opening bracket, whatever that character is: "Gold(425)" loses its
    // d, and "Gold )x( 4)" loses the x and has no price, as its closing bracket comes first.
    const struct {
        std::string caption, name, price;
        bool isInteger;
    } cases[] = {
        {"Gold (425)", "Gold", "425", true},
        {"Gold(425)", "Gol", "425", true},
        {"(5)", "", "5", true},
        {" (7)", "", "7", true},
        {"a (1) (2)", "a", "1", true},
        {"Gold (425", "Gold", "", false},
        {"Gold 425)", "", "Gold 425", false},
        {"Gold )x( 4)", "Gold )", "", false},
        {"Gold", "", "", false},
    };
    for (const auto& c : cases) {
        TradeTable table = loadedTable();
        table.Commodities.set(0, c.caption);
        // A second caption shows that the split goes on after the first column and takes negative
        // prices.
        table.Commodities.set(1, "x (-3)");
        if (!c.isInteger) {
            EXPECT_THROW(SplitCommodityPrices(table), ConvertError) << c.caption;
        } else {
            SplitCommodityPrices(table);
            EXPECT_EQ(table.PriceTable[LocationCount - 1][0], std::stoi(c.price)) << c.caption;
            EXPECT_EQ(table.PriceTable[LocationCount - 1][1], -3);
        }
        // Checked after a throw as well: name and price text are stored before the price is
        // converted to a number.
        EXPECT_EQ(table.Commodities.items()[0], c.name) << c.caption;
        EXPECT_EQ(table.CommodPrices.items()[0], c.price) << c.caption;
    }
}

TEST(CommodityPrices, SplitNamesTheFaultyBasePrice)
{
    TradeTable table = loadedTable();
    // A blank before the digits is accepted and one after them is not, so the error must quote
    // Silver's price and not Gold's.
    table.Commodities.set(Gold, "Gold ( 425)");
    table.Commodities.set(Silver, "Silver (280 )");
    expectError<ConvertError>([&] { SplitCommodityPrices(table); }, "'280 ' is not a valid integer value");
}

TEST(CommodityPrices, RebuildsDisplayNamesWithTheirBasePrices)
{
    const struct {
        std::string name, price, caption;
    } cases[] = {
        {"h_fuel", "300", "H Fuel (300)"},
        {"MOX_FUEL", "240", "Mox Fuel (240)"},
        {"high_temp_alloys", "80", "High Temp Alloys (80)"},
        {"Alien Artifacts", "270", "Alien Artifacts (270)"},
        {"o'neil x-ray 2nd", "5", "O'Neil X-Ray 2nd (5)"},
        {"a.b/c(d)e", "1", "A.B/C(D)E (1)"},
        {"9lives_x", "2", "9lives X (2)"},
        {"", "3", " (3)"},
    };
    // The split table already holds a price for each commodity, which the loop below can replace
    // by index.
    TradeTable table = splitTable();
    for (int c = 0; c < static_cast<int>(std::size(cases)); ++c) {
        table.Commodities.set(c, cases[c].name);
        table.CommodPrices.set(c, cases[c].price);
    }
    ConvertCommodityNames(table);
    for (int c = 0; c < static_cast<int>(std::size(cases)); ++c)
        EXPECT_EQ(table.Commodities.items()[c], cases[c].caption);
    // Water has index 37, beyond the replaced entries, and shows that the rest of the list is
    // converted with its split prices.
    EXPECT_EQ(table.Commodities.items()[Water], "Water (30)");
}

} // namespace
