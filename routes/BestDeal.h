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

// Keeps the best offer: row 0 with 0 units and total 0 until an offer earns
// strictly more, so among equal totals the first offered wins.
class BestDealTracker {
public:
    void offer(int row, int32_t units, int64_t total)
    {
        if (total > best_.total)
            best_ = {row, units, total};
    }
    const BestDealChoice& choice() const { return best_; }
    int row() const { return best_.row; }
    int32_t units() const { return best_.units; }
    int64_t total() const { return best_.total; }

private:
    BestDealChoice best_{0, 0, 0};
};

// Goes over rows 0..rowCount-1 in order; pricesOfRow(row) gives a row's
// DealPrices, onRowTotal(row, units, total) hears every row's figures.
template <class PricesOfRow, class OnRowTotal>
BestDealChoice chooseBestDeal(int rowCount, int32_t money, int32_t cargo,
                              PricesOfRow&& pricesOfRow, OnRowTotal&& onRowTotal)
{
    BestDealTracker tracker;
    for (int row = 0; row < rowCount; ++row) {
        const DealPrices prices = pricesOfRow(row);
        const int32_t units = dealUnits(money, cargo, prices.buy);
        const int64_t total = dealTotal(prices.buy, prices.sell, units);
        onRowTotal(row, units, total);
        tracker.offer(row, units, total);
    }
    return tracker.choice();
}

template <class PricesOfRow>
BestDealChoice chooseBestDeal(int rowCount, int32_t money, int32_t cargo, PricesOfRow&& pricesOfRow)
{
    return chooseBestDeal(rowCount, money, cargo, pricesOfRow, [](int, int32_t, int64_t) {});
}

// The Best Deal box, as in "Water (30) - Buy:30 (750 Profit)".
std::string bestDealText(const std::string& commodityCaption, int32_t units, int64_t total);
