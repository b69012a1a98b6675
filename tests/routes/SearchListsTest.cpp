/*
 * Checks how one side of a search becomes a list of location indexes, and how two list sizes
 * become the count of possible trades. The lists hold the indexes as text in ascending order, and
 * a new list replaces the old one. Small tables built here test the matching rules, while the
 * built-in data tests real systems and territories. The mode decides which input matters: the
 * chosen index, the text, or neither.
 */
#include "routes/SearchLists.h"

#include "core/MasterData.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> entriesOf(const StringList& list) { return list.items(); }

// Every location in system "Sol" and territory "Core", except a few whose
// names differ only in case or by a trailing blank.
TradeTable namedTable()
{
    TradeTable table;
    for (int l = 0; l < LocationCount; ++l) {
        // Only 3 and 150 bear the exact name; 4 differs in case and 5 by a trailing blank, so a
        // looser comparison would bring in extra entries.
        table.Systems.add(l == 3 || l == 150 ? "Sol" : l == 4 ? "sol" : l == 5 ? "Sol " : "Vega");
        table.Territory.add(l == 0 || l == 160 ? "Core" : l == 1 ? "CORE" : "Rim");
    }
    return table;
}

TEST(SearchList, SingleIsTheChosenIndexOrMinusOne)
{
    const TradeTable table;
    StringList list;
    buildSearchList(table, SideMode::Single, 42, "ignored", list);
    EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"42"}));
    // The index alone counts in Single mode. The name of a real location does not help when the
    // index is -1, and the table may even be empty.
    buildSearchList(table, SideMode::Single, -1, "Planet Cambridge", list);
    EXPECT_EQ(entriesOf(list), (std::vector<std::string>{"-1"}));
}

TEST(SearchList, AnywhereIsEveryLocationAscendingAndReplacesOldEntries)
{
    const TradeTable table;
    StringList list;
    // Left in the list on purpose: the count below would be 162 if the old entry were kept.
    list.add("stale");
    buildSearchList(table, SideMode::Anywhere, -1, "", list);
    ASSERT_EQ(list.count(), LocationCount);
    for (int l = 0; l < LocationCount; ++l)
        EXPECT_EQ(list[l], std::to_string(l));
}

TEST(SearchList, SystemAndTerritoryMatchTheExactText)
{
    const TradeTable table = namedTable();
    struct Case { SideMode mode; std::string text; std::vector<std::string> expected; };
    const Case cases[] = {
        {SideMode::System, "Sol", {"3", "150"}},
        {SideMode::System, "sol", {"4"}},
        {SideMode::System, "Sol ", {"5"}},
        {SideMode::System, "SOL", {}},
        {SideMode::System, "", {}},
        {SideMode::Territory, "Core", {"0", "160"}},
        {SideMode::Territory, "core", {}},
        {SideMode::Territory, "Core ", {}},
    };
    StringList list;
    for (const Case& c : cases) {
        // Index 7 is passed each time and must have no effect, as these two modes go by the text
        // alone.
        buildSearchList(table, c.mode, 7, c.text, list);
        EXPECT_EQ(entriesOf(list), c.expected) << "'" << c.text << "'";
    }
}

TEST(PossibleTrades, CountsAndText)
{
    EXPECT_EQ(possibleTrades(1, 1), 38);
    EXPECT_EQ(possibleTrades(1, 161), 6118);
    EXPECT_EQ(possibleTrades(161, 161), 161 * 161 * 38);
    EXPECT_EQ(possibleTrades(0, 161), 0);
    // 100000 x 100000 is already 10000000000, far beyond 32 bits, so the count throws and does not
    // wrap round.
    EXPECT_THROW(possibleTrades(100000, 100000), IntOverflowError);
    EXPECT_EQ(possibleTradesText(6118), "6118 Possible Trades");
    EXPECT_EQ(possibleTradesText(0), "0 Possible Trades");
}

TEST(SearchList, BuiltInSystemsAndTerritories)
{
    TradeTable table;
    readMasterData(table);
    StringList list;

    buildSearchList(table, SideMode::System, -1, "Cambridge", list);
    EXPECT_NE(std::find(list.items().begin(), list.items().end(), "109"), list.items().end());

    // The eight counts add up to 161, so each location belongs to one of these territories.
    const std::pair<const char*, int> territories[] = {
        {"Border Worlds", 25}, {"Bretonia", 31}, {"Edge Worlds", 6}, {"Hispania", 3},
        {"Independent", 12},   {"Kusari", 28},   {"Liberty", 27},    {"Rheinland", 29},
    };
    for (const auto& [name, count] : territories) {
        buildSearchList(table, SideMode::Territory, -1, name, list);
        EXPECT_EQ(list.count(), count) << name;
    }
    buildSearchList(table, SideMode::Territory, -1, "bretonia", list);
    EXPECT_EQ(list.count(), 0);
}

} // namespace
