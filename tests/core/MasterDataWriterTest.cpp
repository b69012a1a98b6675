/*
 * Checks that buildMasterDataFile turns a trade table back into master data text. The tables are
 * loaded with readMasterData from the built-in data or the sample lines, changed in memory, then
 * written to MasterDataFile. One test compares the bytes, one reads the written text into a second
 * table, and one makes changes that the writer refuses, then checks the error and the unchanged
 * text.
 */
#include "core/MasterData.h"
#include "platform/base/Errors.h"
#include "tests/core/SampleMasterData.h"
#include "tests/support/SameTradeData.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TradeTable loadedSample()
{
    TradeTable table = tableWithMasterData(joinLines(sampleMasterDataLines()));
    readMasterData(table);
    return table;
}

TEST(MasterDataWriter, ReproducesTheBuiltInDataExactly)
{
    TradeTable table;
    readMasterData(table);
    // Emptied first, so that the comparison cannot pass on text left from before the build.
    table.MasterDataFile.clear();
    buildMasterDataFile(table);
    EXPECT_EQ(table.MasterDataFile.text(), builtInMasterData());
}

TEST(MasterDataWriter, WrittenFileReadsBackToTheSameTable)
{
    TradeTable table = loadedSample();
    EXPECT_EQ(table.MasterDataFile.text(), joinLines(sampleMasterDataLines()));

    table.PriceTable[0][0] = -7;
    // Both ends of the int32_t range must survive the trip through decimal text.
    table.PriceTable[1][1] = INT32_MIN;
    table.PriceTable[2][2] = INT32_MAX;
    table.SellsTable[3][3] = 'x';
    // The sample has 'Y' here, as (0 + 0) % 7 is 0, so this edit takes a flag away; the prefix
    // checked below has an empty field after -7 for it.
    table.SellsTable[0][0] = '\0';
    table.OwnedBy.set(4, " Blanks  kept ");
    table.Ships.set(5, "");
    table.Commodities.set(6, "Gold (425)");
    buildMasterDataFile(table);
    ASSERT_EQ(table.MasterDataFile.count(), 162);
    EXPECT_TRUE(table.MasterDataFile[1].starts_with("Station 000,Police,System 0,Bretonia,Cavalier:Piranha,-7,,2,,"));

    TradeTable reread = tableWithMasterData(table.MasterDataFile.text());
    readMasterData(reread);
    // Data and the Short lists are built by the load only; compare them
    // after a fresh load of the same edits.
    TradeTable expected = table;
    readMasterData(expected);
    expectSameTradeData(expected, reread);
    EXPECT_EQ(reread.PriceTable[1][1], INT32_MIN);
    EXPECT_EQ(reread.OwnedBy[4], " Blanks  kept ");
}

// A refused export leaves MasterDataFile as it was.
TEST(MasterDataWriter, RefusesWhatItCannotWriteAndChangesNothing)
{
    // Each case is a name, a change to a loaded sample and the exact message. The index in a
    // message is the first entry missing: 160 ships end at index 159, so location 160 has none.
    // With 37 captions and no owners the error must be 37, not 0, so the captions are looked at
    // before the owners. The flag case spoils the very last cell, where a writer that replaced the
    // text row by row would already have changed it.
    const std::tuple<const char*, std::function<void(TradeTable&)>, std::string> cases[] = {
        {"no locations", [](TradeTable& t) { t.Locations.clear(); }, "List index out of bounds (0)"},
        {"160 ships", [](TradeTable& t) { t.Ships = StringList(); for (int l = 0; l < 160; ++l) t.Ships.add("None"); },
         "List index out of bounds (160)"},
        {"37 commodities, no owners",
         [](TradeTable& t) { t.OwnedBy.clear(); t.Commodities = StringList(); for (int c = 0; c < 37; ++c) t.Commodities.add("C"); },
         "List index out of bounds (37)"},
        {"comma in an owner", [](TradeTable& t) { t.OwnedBy.set(3, "Police, Liberty"); },
         "Cannot export: the Owned By of \"Station 003\" holds a comma, CR, LF or NUL."},
        {"line end in a location name",
         [](TradeTable& t) { t.Locations.setSorted(false); t.Locations.set(0, "Station\r\n000"); },
         "Cannot export: the name of \"Station\r\n000\" holds a comma, CR, LF or NUL."},
        {"NUL in ships", [](TradeTable& t) { t.Ships.set(9, std::string("A\0B", 3)); },
         "Cannot export: the Ships Sold of \"Station 009\" holds a comma, CR, LF or NUL."},
        {"CR in a caption", [](TradeTable& t) { t.Commodities.set(2, "Gold\r"); },
         "Cannot export: the caption of commodity 2 (\"Gold\r\") holds a comma, CR, LF or NUL."},
        {"comma as a flag", [](TradeTable& t) { t.SellsTable[160][37] = ','; },
         "Cannot export: the Sells flag of \"" + sampleCaption(37) + "\" at \"Station 160\" holds a comma, CR, LF or NUL."},
    };
    for (const auto& [name, change, message] : cases) {
        SCOPED_TRACE(name);
        TradeTable table = loadedSample();
        change(table);
        // Copied after the change, just before the build that must leave it alone.
        const std::vector<std::string> before = table.MasterDataFile.items();
        expectError<PlatformError>([&] { buildMasterDataFile(table); }, message);
        EXPECT_EQ(table.MasterDataFile.items(), before);
    }
}

} // namespace
