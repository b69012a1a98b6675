#pragma once
// The trade table: for each of 161 locations its names, and for each of 38
// commodities its price there and whether it is sold there. One instance
// lives for the whole run; the windows read it, the editor and the import
// change it in place.
#include "platform/base/StringList.h"

#include <array>
#include <cstdint>

constexpr int LocationCount = 161;
constexpr int CommodityCount = 38;

using PriceGrid = std::array<std::array<int32_t, CommodityCount>, LocationCount>;
// A sells cell is empty ('\0': not sold) or one character ("Y" in the data).
using SellsGrid = std::array<std::array<char, CommodityCount>, LocationCount>;

struct TradeTable {
    PriceGrid PriceTable{};
    SellsGrid SellsTable{};
    bool DataChanged = false;

    StringList MasterDataFile;
    StringList Locations{true, StringList::Duplicates::Ignore};
    StringList OwnedBy;
    StringList Systems;
    StringList Territory;
    StringList Ships;
    StringList ShortOwnedBy{true, StringList::Duplicates::Ignore};
    StringList ShortSystems{true, StringList::Duplicates::Ignore};
    StringList ShortTerritory{true, StringList::Duplicates::Ignore};
    StringList Commodities;
    StringList Data;
    StringList Temporary;
    StringList Temporary2;
    StringList CommodPrices;

    // Before the load: the built-in master data and its 161 names.
    TradeTable();
};

// The sells flag stored for a field: its first character, or empty.
inline char sellsFlagOf(const std::string& field) { return field.empty() ? '\0' : field[0]; }
