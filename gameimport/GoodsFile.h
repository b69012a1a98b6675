#pragma once
// The game's goods file in plain text ("Goods.ini.txt"): 38 records of 15
// lines from line 55 on; each gives a commodity nickname and a base price.
#include "core/TradeTable.h"

#include <string>

// Drops the 21 characters in front of the nickname ("nickname = commodity_")
// and the 8 in front of the price ("price = ").
void StripGoodsPrefixes(std::string& nicknameLine, std::string& priceLine);

// Fills Commodities with "nickname (price)" for the 38 records, in sorted
// order. Returns false, changing nothing, when the file is still compressed,
// after telling the user. PlatformError when the file is absent,
// ListIndexError when it ends before the last record's price line.
bool ReadGoodsFile(TradeTable& table);
