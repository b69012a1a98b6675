#pragma once
// The best deal: which results row earns most in one trip for the money and
// cargo space at hand.
#include <cstdint>
#include <string>

// Units bought on a run: what the money pays for, at most the cargo space.
// Free goods (buy 0) fill the cargo. A negative price gives 0 units or fewer.
int32_t dealUnits(int32_t money, int32_t cargo, int32_t buy);

// (sell - buy) x units; IntOverflowError when sell - buy leaves 32 bits.
int64_t dealTotal(int32_t buy, int32_t sell, int32_t units);

struct DealPrices {
    int32_t buy;
    int32_t sell;
};

struct BestDealChoice {
    int row;
    int32_t units;
    int64_t total;
};

// Goes over rows 0..rowCount-1 in order; pricesOfRow(row) gives a row's
// DealPrices, onRowTotal(row, units, total) hears every row's figures. The
// best is row 0 with 0 units and total 0 until a row earns strictly more, so
// among equal totals the first row wins.
template <class PricesOfRow, class OnRowTotal>
BestDealChoice chooseBestDeal(int rowCount, int32_t money, int32_t cargo,
                              PricesOfRow&& pricesOfRow, OnRowTotal&& onRowTotal)
{
    BestDealChoice best{0, 0, 0};
    for (int row = 0; row < rowCount; ++row) {
        const DealPrices prices = pricesOfRow(row);
        const int32_t units = dealUnits(money, cargo, prices.buy);
        const int64_t total = dealTotal(prices.buy, prices.sell, units);
        onRowTotal(row, units, total);
        if (total > best.total)
            best = {row, units, total};
    }
    return best;
}

// The Best Deal box, as in "Water (30) - Buy:30 (750 Profit)".
std::string bestDealText(const std::string& commodityCaption, int32_t units, int64_t total);
