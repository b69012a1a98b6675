#pragma once
// The route search without its window: which start, destination and
// commodity make a profitable run, the reputation gate, and a run's figures.
#include "core/TradeTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The reputation gate. longReps holds one character per location, in
// location order; "0" keeps the location out of every search. A location
// without a character (nothing stored yet) takes part.
bool admittedByReputation(const std::string& longReps, int location);

// The numbers of one results row.
struct RunFigures {
    int32_t buy;
    int32_t sell;
    int32_t profit;    // sell - buy
    bool hasPercent;   // false for free goods (buy 0)
    int32_t percent;   // sell * 100 / buy - 100, truncated toward zero
};

// IntOverflowError when the profit or any step of the percent leaves 32 bits.
RunFigures runFigures(int32_t buy, int32_t sell);

// A search list entry as a Location index: ConvertError for text that is no
// integer, RangeError outside 0..160.
int searchLocation(const std::string& entry);

// Calls onRun(start, destination, commodity) for every run, in list order,
// where the start sells the commodity for less than the destination pays,
// and onPair() after every start and destination pair (the caller paces its
// event-loop yields there). Entries are converted when first needed, so a
// bad entry stops the search where it is met. The lists must not change
// while this runs.
template <class OnRun, class OnPair>
void forEachCheaperRun(const TradeTable& table, const StringList& starts, const StringList& dests,
                       OnRun&& onRun, OnPair&& onPair)
{
    constexpr int notConverted = -1;
    std::vector<int> destLocations;
    std::array<int, CommodityCount> sold{};

    const int startCount = starts.count();
    for (int a = 0; a < startCount; ++a) {
        const int destCount = dests.count();
        if (destCount == 0)
            continue;
        if (static_cast<int>(destLocations.size()) < destCount)
            destLocations.resize(static_cast<std::size_t>(destCount), notConverted);

        const int start = searchLocation(starts[a]);
        const auto& startSells = table.SellsTable[static_cast<std::size_t>(start)];
        const auto& startPrices = table.PriceTable[static_cast<std::size_t>(start)];
        int soldCount = 0;
        for (int c = 0; c < CommodityCount; ++c) {
            if (startSells[static_cast<std::size_t>(c)] != '\0')
                sold[static_cast<std::size_t>(soldCount++)] = c;
        }

        for (int b = 0; b < destCount; ++b) {
            if (soldCount > 0) {
                int& dest = destLocations[static_cast<std::size_t>(b)];
                if (dest == notConverted)
                    dest = searchLocation(dests[b]);
                const auto& destPrices = table.PriceTable[static_cast<std::size_t>(dest)];
                for (int k = 0; k < soldCount; ++k) {
                    const auto c = static_cast<std::size_t>(sold[static_cast<std::size_t>(k)]);
                    if (startPrices[c] < destPrices[c])
                        onRun(start, dest, static_cast<int>(c));
                }
            }
            onPair();
        }
    }
}
