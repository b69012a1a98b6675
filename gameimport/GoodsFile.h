#pragma once
// The game's goods file in plain text ("Goods.ini.txt"): 38 records of 15
// lines from line 55 on; each gives a commodity nickname and a base price.
#include "core/TradeTable.h"

#include <string>

// Drops the 21 characters in front of the nickname ("nickname = commodity_")
// and the 8 in front of the price ("price = ").
void StripGoodsPrefixes(std::string& nicknameLine, std::string& priceLine);

// Fills Commodities with "nickname (price)" for the 38 records, in sorted
// order, and writes them to "Commodities.txt". Does nothing when the file is
// absent, and only tells the user when it is still compressed.
// ListIndexError when the file ends before the last record's price line.
void ReadGoodsFile(TradeTable& table);
