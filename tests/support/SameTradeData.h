#pragma once
// The one comparison of two trade tables the tests use, for the reader and
// writer as for the import: every name list, the commodity captions and base
// prices, the Data lines and both tables. Header only, so that each test
// binary takes the trade table from the library it links already.
#include "core/TradeTable.h"

#include <gtest/gtest.h>

inline void expectSameTradeData(const TradeTable& expected, const TradeTable& actual)
{
    const std::pair<const char*, StringList TradeTable::*> lists[] = {
        {"Locations", &TradeTable::Locations},       {"OwnedBy", &TradeTable::OwnedBy},
        {"Systems", &TradeTable::Systems},           {"Territory", &TradeTable::Territory},
        {"Ships", &TradeTable::Ships},               {"ShortOwnedBy", &TradeTable::ShortOwnedBy},
        {"ShortSystems", &TradeTable::ShortSystems}, {"ShortTerritory", &TradeTable::ShortTerritory},
        {"Commodities", &TradeTable::Commodities},   {"CommodPrices", &TradeTable::CommodPrices},
        {"Data", &TradeTable::Data},
    };
    for (const auto& [name, list] : lists) {
        EXPECT_EQ((actual.*list).items(), (expected.*list).items()) << name;
        EXPECT_EQ((actual.*list).sorted(), (expected.*list).sorted()) << name << " sorted";
    }
    EXPECT_TRUE(actual.PriceTable == expected.PriceTable) << "PriceTable";
    EXPECT_TRUE(actual.SellsTable == expected.SellsTable) << "SellsTable";
}
