/*
 * Checks the choice of the most profitable goods for given money and cargo space. For each row,
 * dealUnits gives the amount and dealTotal the profit on it; chooseBestDeal reads prices through
 * one callback, reports each row's figures through another and returns the winner, which
 * bestDealText puts into words. Amounts and prices are 32-bit, totals 64-bit, and overflow throws.
 */
#include "routes/BestDeal.h"

#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct Row {
    std::string caption;
    int32_t buy, sell;
};

BestDealChoice choose(const std::vector<Row>& rows, int32_t money, int32_t cargo)
{
    return chooseBestDeal(
        static_cast<int>(rows.size()), money, cargo,
        [&](int row) {
            return DealPrices{rows[static_cast<std::size_t>(row)].buy, rows[static_cast<std::size_t>(row)].sell};
        },
        [](int, int32_t, int64_t) {});
}

// Needs at least one row: for an empty list the choice still names row 0, which would index past
// the end here.
std::string boxText(const std::vector<Row>& rows, int32_t money, int32_t cargo)
{
    const BestDealChoice best = choose(rows, money, cargo);
    return bestDealText(rows[static_cast<std::size_t>(best.row)].caption, best.units, best.total);
}

const std::vector<Row> goldAndWater{{"Gold (425)", 300, 420}, {"Water (30)", 20, 45}};

TEST(DealUnits, WhatTheMoneyPaysForWithinTheCargo)
{
    struct Case { int32_t money, cargo, buy, units; };
    // Money divided by price, rounded down and capped by the cargo: 900 / 20 = 45 becomes 30. A
    // negative price gives a negative amount, -45, which is not raised to 0.
    const Case cases[] = {
        {900, 30, 300, 3}, {900, 30, 20, 30}, {300, 30, 300, 1}, {299, 30, 300, 0},
        {900, 30, 0, 30},  // free goods fill the hold
        {900, 30, -20, -45}, {1, 1, INT_MAX, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dealUnits(c.money, c.cargo, c.buy), c.units) << c.money << "/" << c.buy;
    // INT_MIN / -1 is 2147483648, one more than an int32_t holds.
    EXPECT_THROW(dealUnits(INT_MIN, 5, -1), IntOverflowError);
}

TEST(DealTotal, ProfitTimesUnitsIn64Bits)
{
    EXPECT_EQ(dealTotal(300, 420, 3), 360);
    EXPECT_EQ(dealTotal(0, INT_MAX, INT_MAX), int64_t{INT_MAX} * INT_MAX);
    EXPECT_EQ(dealTotal(-20, 45, -45), -65 * 45);
    // The profit per unit, 1 - INT_MIN, already exceeds 32 bits and throws, though the product
    // would fit in 64.
    EXPECT_THROW(dealTotal(INT_MIN, 1, 1), IntOverflowError);
}

TEST(BestDeal, ExamplesFromTheCargoHold)
{
    // Water brings 30 * 25 = 750 against 3 * 120 = 360 for gold. With space for 2 units gold wins,
    // 240 to 50.
    const BestDealChoice water = choose(goldAndWater, 900, 30);
    EXPECT_EQ(water.row, 1);
    EXPECT_EQ(water.units, 30);
    EXPECT_EQ(water.total, 750);
    EXPECT_EQ(boxText(goldAndWater, 900, 30), "Water (30) - Buy:30 (750 Profit)");
    EXPECT_EQ(boxText(goldAndWater, 900, 2), "Gold (425) - Buy:2 (240 Profit)");
}

TEST(BestDeal, TiesAndNothingAffordableKeepTheFirstRow)
{
    // Each row earns 10 on its single unit; a later row must be strictly better to replace an
    // earlier one.
    const std::vector<Row> tie{{"A", 10, 20}, {"B", 5, 15}, {"C", 1, 11}};
    const BestDealChoice first = choose(tie, 100, 1);
    EXPECT_EQ(first.row, 0);
    EXPECT_EQ(first.total, 10);

    EXPECT_EQ(boxText(goldAndWater, 19, 30), "Gold (425) - Buy:0 (0 Profit)");
    const BestDealChoice none = choose({}, 900, 30);
    EXPECT_EQ(none.row, 0);
    EXPECT_EQ(none.units, 0);
    EXPECT_EQ(none.total, 0);
}

TEST(BestDeal, NegativePriceNeverWinsAndFreeGoodsFillTheHold)
{
    const std::vector<Row> negativeFirst{{"Odd", -5, 10}, {"Gold (425)", 300, 420}};
    EXPECT_EQ(boxText(negativeFirst, 900, 30), "Gold (425) - Buy:3 (360 Profit)");
    // Odd comes to -20 units at 15 each, a total of -300, and gold to 0. Neither beats the
    // starting choice of row 0 with 0 units, so the text names Odd but shows zeros.
    EXPECT_EQ(boxText(negativeFirst, 100, 30), "Odd - Buy:0 (0 Profit)");

    const std::vector<Row> free{{"Gold (425)", 300, 420}, {"Scrap Metal (5)", 0, 20}};
    EXPECT_EQ(boxText(free, 900, 30), "Scrap Metal (5) - Buy:30 (600 Profit)");
}

TEST(BestDeal, EveryRowsFiguresReachTheCaller)
{
    std::vector<std::pair<int32_t, int64_t>> perRow;
    const BestDealChoice best = chooseBestDeal(
        2, 900, 30, [](int row) { return DealPrices{goldAndWater[static_cast<std::size_t>(row)].buy,
                                                   goldAndWater[static_cast<std::size_t>(row)].sell}; },
        [&](int row, int32_t units, int64_t total) {
            // The number of rows seen so far must equal the row reported, which proves ascending
            // order without gaps or repeats.
            EXPECT_EQ(row, static_cast<int>(perRow.size()));
            perRow.emplace_back(units, total);
        });
    EXPECT_EQ(perRow, (std::vector<std::pair<int32_t, int64_t>>{{3, 360}, {30, 750}}));
    EXPECT_EQ(best.row, 1);
}

} // namespace
