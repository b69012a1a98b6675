#pragma once
// Commodity captions are "name (base price)". The import cuts them apart,
// resets both tables to the base prices, and later puts them back together
// with display names.
#include "core/TradeTable.h"

// Cuts each caption into its name (everything before the character in front
// of the first "(") and its base price (the text between the first "(" and
// the first ")") into CommodPrices; then every price becomes its commodity's
// base price and no location sells anything.
// ConvertError when a base price is not an integer.
void SplitCommodityPrices(TradeTable& table);

// Turns each name into its display form ("_" to blank, proper case) and
// appends its base price in brackets: "h_fuel" and 300 give "H Fuel (300)".
void ConvertCommodityNames(TradeTable& table);
