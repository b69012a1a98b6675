#pragma once
// The game's market file in plain text ("market_commodities.ini.txt"): for
// each base a "base" line, then a block of "MarketGood" lines giving for one
// commodity whether the base sells it (field 3) and the factor on its base
// price (field 6).
#include "core/TradeTable.h"

#include <cstdint>
#include <string>

// The Commodity index of the first entry of Commodities that equals nickname
// ignoring ASCII letter case; else tells the user and gives -1.
int32_t FindCommodityIndex(const TradeTable& table, std::string nickname);

// The price at a base: the product of factor and base price in extended
// precision, truncated toward zero. RangeError outside the 32-bit range,
// InvalidFloatOpError beyond the 64-bit range (or not a number).
int32_t marketPrice(double factor, double basePrice);

// Sets the sells flags and prices of every mapped base's block. Returns
// false, changing nothing, when the file is still compressed, after telling
// the user; PlatformError when it is absent. Decimal numbers are read with
// decimalSeparator.
bool ReadMarketFile(TradeTable& table, char decimalSeparator);
