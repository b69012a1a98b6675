#include "routes/RouteSearch.h"

#include "core/MasterData.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace {

using CheaperRun = std::tuple<int, int, int>;

StringList listOf(std::initializer_list<const char*> entries)
{
    StringList list;
    for (const char* entry : entries)
        list.add(entry);
    return list;
}

struct Collected {
    std::vector<CheaperRun> runs;
    int pairs = 0;
};

Collected search(const TradeTable& table, const StringList& starts, const StringList& dests)
{
    Collected out;
    forEachCheaperRun(
        table, starts, dests, [&](int s, int d, int c) { out.runs.emplace_back(s, d, c); },
        [&] { ++out.pairs; });
    return out;
}

TEST(ReputationGate, ZeroExcludesAnythingElseOrNothingAdmits)
{
    struct Case { std::string longReps; int location; bool admitted; };
    // The long case appends instead of adding: GCC 12 at -O3 with link-time
    // optimisation takes the move of a sum into the table for an overflow of
    // its element (a false -Wstringop-overflow).
    const Case cases[] = {
        {"", 0, true},     {"", 160, true},   {"0", 0, false},  {"10", 1, false},
        {"10", 0, true},   {"X0", 0, true},   {"01", 5, true},  {std::string(160, '1').append("0"), 160, false},
        {std::string(160, '0'), 160, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admittedByReputation(c.longReps, c.location), c.admitted) << c.longReps << " @" << c.location;
}

TEST(RunFigures, ProfitAndPercent)
{
    struct Case { int32_t buy, sell, profit, percent; };
    const Case cases[] = {
        {2, 20, 18, 900},
        {40, 100, 60, 150},
        {3, 4, 1, 33},
        {1, 21474836, 21474835, 2147483500},
        {-3, 4, 7, -233},  // 400 / -3 truncates toward zero
        {5, 2, -3, -60},
    };
    for (const Case& c : cases) {
        const RunFigures f = runFigures(c.buy, c.sell);
        EXPECT_EQ(f.profit, c.profit) << c.buy << "->" << c.sell;
        EXPECT_TRUE(f.hasPercent);
        EXPECT_EQ(f.percent, c.percent) << c.buy << "->" << c.sell;
    }
}

TEST(RunFigures, FreeGoodsHaveNoPercent)
{
    const RunFigures f = runFigures(0, 45);
    EXPECT_EQ(f.profit, 45);
    EXPECT_FALSE(f.hasPercent);
}

TEST(RunFigures, OverflowIsReported)
{
    EXPECT_THROW(runFigures(1, 21474837), IntOverflowError);  // hundredfold leaves 32 bits
    EXPECT_THROW(runFigures(INT_MIN, 0), IntOverflowError);   // profit leaves 32 bits
    EXPECT_THROW(runFigures(-1, INT_MAX), IntOverflowError);
}

// Location 0 sells commodities 0, 1 and 2 at 10; location 1 pays 20 for 0,
// 10 for 1 (equal) and 5 for 2, and sells nothing itself; location 2 pays 30
// for every commodity but sells only commodity 3, at 1, which the others
// buy for 5.
TradeTable smallTable()
{
    TradeTable table;
    for (int c = 0; c < 3; ++c) {
        table.PriceTable[0][c] = 10;
        table.SellsTable[0][c] = 'Y';
    }
    table.PriceTable[1][0] = 20;
    table.PriceTable[1][1] = 10;
    table.PriceTable[1][2] = 5;
    for (int c = 0; c < CommodityCount; ++c)
        table.PriceTable[2][c] = 30;
    table.PriceTable[0][3] = 5;
    table.PriceTable[1][3] = 5;
    table.PriceTable[2][3] = 1;
    table.SellsTable[2][3] = 'Y';
    return table;
}

TEST(CheaperRuns, SoldAndCheaperAtTheStartInListOrder)
{
    const TradeTable table = smallTable();
    const Collected found = search(table, listOf({"2", "0", "1"}), listOf({"0", "1", "2"}));
    // Destinations buy whatever they pay more for, sold there or not; a start
    // never profits from itself.
    EXPECT_EQ(found.runs, (std::vector<CheaperRun>{{2, 0, 3}, {2, 1, 3}, {0, 1, 0}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}}));
    EXPECT_EQ(found.pairs, 9);
}

TEST(CheaperRuns, EntriesAreConvertedOnlyWhenNeeded)
{
    const TradeTable table = smallTable();
    // Location 1 sells nothing, so its destinations are never read.
    EXPECT_EQ(search(table, listOf({"1"}), listOf({"junk"})).pairs, 1);
    // No destination: the start is never read and no pair is visited.
    EXPECT_EQ(search(table, listOf({"-1"}), StringList()).pairs, 0);

    EXPECT_THROW(search(table, listOf({"-1"}), listOf({"0"})), RangeError);
    EXPECT_THROW(search(table, listOf({"161"}), listOf({"0"})), RangeError);
    EXPECT_THROW(search(table, listOf({"0"}), listOf({"$A1"})), RangeError);  // 161
    EXPECT_THROW(search(table, listOf({"0"}), listOf({"abc"})), ConvertError);

    // Runs found before a bad destination stay found.
    Collected found;
    EXPECT_THROW(forEachCheaperRun(
                     table, listOf({"0"}), listOf({"1", "-1"}),
                     [&](int s, int d, int c) { found.runs.emplace_back(s, d, c); }, [&] { ++found.pairs; }),
                 RangeError);
    EXPECT_EQ(found.runs, (std::vector<CheaperRun>{{0, 1, 0}}));
    EXPECT_EQ(found.pairs, 1);
}

TEST(CheaperRuns, BuiltInDataMatchesAPlainTripleLoop)
{
    TradeTable table;
    readMasterData(table);
    StringList anywhere;
    for (int l = 0; l < LocationCount; ++l)
        anywhere.add(std::to_string(l));

    std::vector<CheaperRun> expected;
    for (int s = 0; s < LocationCount; ++s)
        for (int d = 0; d < LocationCount; ++d)
            for (int c = 0; c < CommodityCount; ++c)
                if (table.SellsTable[s][c] != '\0' && table.PriceTable[s][c] < table.PriceTable[d][c])
                    expected.emplace_back(s, d, c);

    const Collected found = search(table, anywhere, anywhere);
    EXPECT_GT(expected.size(), 10000u);
    EXPECT_EQ(found.runs, expected);
    EXPECT_EQ(found.pairs, LocationCount * LocationCount);
}

} // namespace
