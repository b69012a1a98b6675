/*
 * Takes commodity captions apart and rebuilds them, with CommodPrices carrying the base prices
 * from one step to the other. SplitCommodityPrices must therefore run first, and a second
 * ConvertCommodityNames without a new split would append the price twice.
 */
#include "gameimport/CommodityPrices.h"

#include "platform/base/Convert.h"
#include "platform/base/StringUtils.h"

#include <array>
#include <string>

namespace {

// Position of the first c in s, counting from 1; 0 when absent.
long long positionOf(const std::string& s, char c)
{
    const auto at = s.find(c);
    return at == std::string::npos ? 0 : static_cast<long long>(at) + 1;
}

// count characters of s from position start (counting from 1), clipped to s.
std::string copyFrom(const std::string& s, long long start, long long count)
{
    return Left(Right(s, static_cast<long long>(s.size()) - (start - 1)), count);
}

} // namespace

void SplitCommodityPrices(TradeTable& table)
{
    table.CommodPrices.clear();
    for (int c = 0; c < CommodityCount; ++c) {
        const std::string caption = table.Commodities[c];
        const long long open = positionOf(caption, '(');
        const long long close = positionOf(caption, ')');
        // For "h_fuel (300)" open is 8 and close is 12: three characters from position 9 give
        // "300", and the first 8 - 2 = 6 give "h_fuel".
        table.CommodPrices.add(copyFrom(caption, open + 1, close - open - 1));
        table.Commodities.set(c, Left(caption, open - 2));
    }

    // All prices are converted before either table is written, so a ConvertError leaves both
    // tables alone, though the captions are already cut.
    std::array<int32_t, CommodityCount> basePrices{};
    for (int c = 0; c < CommodityCount; ++c)
        basePrices[c] = StrToInt(table.CommodPrices[c]);
    for (int l = 0; l < LocationCount; ++l) {
        table.PriceTable[l] = basePrices;
        table.SellsTable[l].fill('\0');
    }
}

void ConvertCommodityNames(TradeTable& table)
{
    for (int c = 0; c < CommodityCount; ++c) {
        std::string name = table.Commodities[c];
        ReplaceChar(name, '_', ' ');
        ProperCase(name);
        table.Commodities.set(c, name + " (" + table.CommodPrices[c] + ")");
    }
}
