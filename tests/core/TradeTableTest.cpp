/*
 * Checks what a TradeTable holds when only its constructor has run: the built-in text and the
 * location names are there, while the other lists are empty and both grids zero until a load fills
 * them.
 */
#include "core/MasterData.h"
#include "core/TradeTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TradeTable, BeforeTheLoadHoldsTheBuiltInDataAndItsNamesOnly)
{
    const TradeTable table;
    EXPECT_EQ(table.MasterDataFile.text(), builtInMasterData());
    EXPECT_EQ(table.MasterDataFile.count(), 162);

    // Must hold before the fixed indexes below are used; 160 is the last one.
    ASSERT_EQ(table.Locations.count(), LocationCount);
    EXPECT_EQ(table.Locations[0], "Aberdeen Border Station");
    EXPECT_EQ(table.Locations[86], "L\xFC" "beck Border Station");
    EXPECT_EQ(table.Locations[160], "Yukawa Shipyard");
    for (int l = 0; l < LocationCount; ++l) {
        const std::string& line = table.MasterDataFile[l + 1];
        EXPECT_EQ(line.substr(0, line.find(',')), table.Locations[l]) << l;
    }

    for (const StringList* list : {&table.OwnedBy, &table.Systems, &table.Territory, &table.Ships,
                                   &table.ShortOwnedBy, &table.ShortSystems, &table.ShortTerritory,
                                   &table.Commodities, &table.Data, &table.Temporary, &table.Temporary2,
                                   &table.CommodPrices})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(table.PriceTable, PriceGrid{});
    EXPECT_EQ(table.SellsTable, SellsGrid{});
    EXPECT_FALSE(table.DataChanged);
}

} // namespace
