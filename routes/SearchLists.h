#pragma once
// The start and destination search lists: the location indices, as decimal
// text, that one side of a route search runs over.
#include "core/TradeTable.h"

#include <cstdint>
#include <string>

// How one side of the search chooses its locations.
enum class SideMode { Single, System, Territory, Anywhere };

// Rebuilds out for one side. Single: the chooser's selected entry index
// ("-1" when none). System and Territory: every location whose system or
// territory is exactly chooserText, byte for byte, in ascending order.
// Anywhere: every location.
void buildSearchList(const TradeTable& table, SideMode mode, int itemIndex,
                     const std::string& chooserText, StringList& out);

// Runs a search over these lists would examine (start x destination x
// commodities); IntOverflowError should it not fit in 32 bits.
int32_t possibleTrades(int startEntries, int destEntries);

// The possible-trades panel text, as in "6118 Possible Trades".
std::string possibleTradesText(int32_t trades);
