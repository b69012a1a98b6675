#include "core/MasterData.h"
#include "platform/base/Errors.h"
#include "tests/core/SampleMasterData.h"
#include "tests/support/SameTradeData.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// For loads that are expected to succeed. Tests of a failing load build the table themselves,
// since an exception here would take the partly filled table with it.
TradeTable readSample(const Lines& lines)
{
    TradeTable table = tableWithMasterData(joinLines(lines));
    readMasterData(table);
    return table;
}

TEST(MasterDataReader, FillsListsTablesAndDataLines)
{
    // The sample differs from the built-in data, so values left over from the built-in table
    // cannot pass for loaded ones.
    const TradeTable table = readSample(sampleMasterDataLines());

    ASSERT_EQ(table.Locations.count(), LocationCount);
    EXPECT_EQ(table.Locations[7], "Station 007");
    EXPECT_EQ(table.OwnedBy[2], "police");
    EXPECT_EQ(table.Systems[13], "System 3");
    EXPECT_EQ(table.Territory[1], "Rheinland");
    EXPECT_EQ(table.Ships[10], "Cavalier:Piranha");
    EXPECT_EQ(table.Ships[11], "None");
    for (const StringList* list : {&table.OwnedBy, &table.Systems, &table.Territory, &table.Ships, &table.Data})
        EXPECT_EQ(list->count(), LocationCount);

    for (int l = 0; l < LocationCount; ++l)
        for (int c = 0; c < CommodityCount; ++c) {
            // ASSERT stops at the first wrong cell; otherwise a shifted column could report all
            // 161 * 38 = 6118 of them.
            ASSERT_EQ(table.PriceTable[l][c], samplePrice(l, c)) << l << ' ' << c;
            ASSERT_EQ(table.SellsTable[l][c], sampleFlag(l, c)) << l << ' ' << c;
        }

    ASSERT_EQ(table.Commodities.count(), CommodityCount);
    EXPECT_EQ(table.Commodities[0], sampleCaption(0));
    EXPECT_EQ(table.Commodities[37], sampleCaption(37));

    // Line 0 of the sample: "Station 000,Police,System 0,Bretonia,Cavalier:Piranha,1,Y,2,,..."
    const std::string& data = table.Data[0];
    EXPECT_EQ(data.substr(0, 12), "1,Y,2,,3,,4,");
    EXPECT_EQ(data.back(), ',');
    const std::string& line = table.MasterDataFile[1];
    // "Piranha," is 8 characters long, so the rest of the line starts at the first price. The data
    // line must equal that part, including its final comma.
    EXPECT_EQ(line.substr(line.find("Piranha,") + 8), data);
}

TEST(MasterDataReader, ShortListsAreSortedAndDistinct)
{
    const TradeTable table = readSample(sampleMasterDataLines());
    // "police" follows "Police" in the file and is dropped as the same owner.
    EXPECT_EQ(table.ShortOwnedBy.items(), (std::vector<std::string>{"Ageira", "Police"}));
    EXPECT_EQ(table.ShortTerritory.items(), (std::vector<std::string>{"Bretonia", "Rheinland"}));
    // The sample's 161 locations share ten systems.
    ASSERT_EQ(table.ShortSystems.count(), 10);
    EXPECT_EQ(table.ShortSystems[0], "System 0");
    EXPECT_EQ(table.ShortSystems[9], "System 9");
}

TEST(MasterDataReader, FieldsBeyondTheLastFlagDoNotMatter)
{
    const TradeTable expected = readSample(sampleMasterDataLines());
    // The first change removes the final comma and with it the empty 82nd field. The second adds
    // text after that comma, and the third adds lines after the last location, one of them too
    // short to be read as a location.
    const std::pair<const char*, std::function<void(Lines&)>> variants[] = {
        {"81 fields", [](Lines& lines) { for (std::string& line : lines) line.pop_back(); }},
        {"extra fields", [](Lines& lines) { for (std::string& line : lines) line += "x,y,,z"; }},
        {"extra lines", [](Lines& lines) { lines.push_back("Zulu,a,b,c,d"); lines.push_back(""); }},
    };
    for (const auto& [name, change] : variants) {
        SCOPED_TRACE(name);
        // A fresh copy for each variant, so that the changes do not add up.
        Lines lines = sampleMasterDataLines();
        change(lines);
        expectSameTradeData(expected, readSample(lines));
    }
}

TEST(MasterDataReader, SellsFlagKeepsTheFirstCharacter)
{
    Lines lines = sampleMasterDataLines();
    // Fields 6 and 8 are the flags of commodities 0 and 1. A letter other than "Y" is kept as it
    // is.
    lines[1] = withField(withField(lines[1], 6, "Yes"), 8, "n");
    const TradeTable table = readSample(lines);
    EXPECT_EQ(table.SellsTable[0][0], 'Y');
    EXPECT_EQ(table.SellsTable[0][1], 'n');
    // The line held "Yes" but the data line has "Y", so data lines are put together from the
    // stored flags and not copied from the text.
    EXPECT_EQ(table.Data[0].substr(0, 8), "1,Y,2,n,");
}

TEST(MasterDataReader, PriceThatIsNoIntegerStopsTheLoad)
{
    // 2147483648 is one more than a signed 32-bit number can hold, and "12 " shows that a trailing
    // blank is not trimmed.
    for (const std::string price : {"abc", "", "2147483648", "12 ", "1.5"}) {
        Lines lines = sampleMasterDataLines();
        // Field 5 is the first price of the first location, so the load stops almost at once.
        lines[1] = withField(lines[1], 5, price);
        TradeTable table = tableWithMasterData(joinLines(lines));
        expectError<ConvertError>([&] { readMasterData(table); }, "'" + price + "' is not a valid integer value");
    }
}

TEST(MasterDataReader, SignedPricesWithinThirtyTwoBitsAreRead)
{
    Lines lines = sampleMasterDataLines();
    // Fields 5 and 7 are the prices of commodities 0 and 1, set to the lowest and highest 32-bit
    // values. The reader accepts negative prices; it checks the form of a number, not its meaning.
    lines[1] = withField(withField(lines[1], 5, "-2147483648"), 7, "2147483647");
    const TradeTable table = readSample(lines);
    EXPECT_EQ(table.PriceTable[0][0], INT32_MIN);
    EXPECT_EQ(table.PriceTable[0][1], INT32_MAX);
}

TEST(MasterDataReader, MissingLineOrFieldNamesItsNumber)
{
    // The number is the index of the first missing item, counted from 0. With 161 lines left,
    // indices 0 to 160 exist and 161 is missing. An empty file reports 1 because the location
    // lines are read before the header. An empty line still splits into one field, so its field 1
    // is missing.
    const std::tuple<const char*, std::function<void(Lines&)>, int> cases[] = {
        {"161 lines", [](Lines& lines) { lines.pop_back(); }, 161},
        {"empty file", [](Lines& lines) { lines.clear(); }, 1},
        {"empty location line", [](Lines& lines) { lines[5].clear(); }, 1},
        {"location line of 30 fields", [](Lines& lines) { lines[9] = firstFields(lines[9], 30); }, 30},
        {"header of 25 fields", [](Lines& lines) { lines[0] = firstFields(lines[0], 25); }, 25},
    };
    for (const auto& [name, change, index] : cases) {
        SCOPED_TRACE(name);
        Lines lines = sampleMasterDataLines();
        change(lines);
        TradeTable table = tableWithMasterData(joinLines(lines));
        expectError<ListIndexError>([&] { readMasterData(table); },
                                    "List index out of bounds (" + std::to_string(index) + ")");
    }
}

TEST(MasterDataReader, FaultInALocationLineKeepsWhatWasRead)
{
    Lines lines = sampleMasterDataLines();
    lines[3] = withField(lines[3], 5 + 2 * 4, "bad");
    TradeTable table = tableWithMasterData(joinLines(lines));
    EXPECT_THROW(readMasterData(table), ConvertError);

    // Lines 1 to 3 gave their names, the faulty one included.
    EXPECT_EQ(table.Locations.items(), (std::vector<std::string>{"Station 000", "Station 001", "Station 002"}));
    EXPECT_EQ(table.Ships.count(), 3);
    // The short lists grow along with the location lines, so they are already filled; the three
    // owners read so far include "Police" and "police", which count as one.
    EXPECT_EQ(table.ShortOwnedBy.count(), 2);
    // The row before the fault is complete up to its last commodity.
    EXPECT_EQ(table.PriceTable[1][37], samplePrice(1, 37));
    // Row 2 got as far as the faulty price; later rows stay zero.
    EXPECT_EQ(table.PriceTable[2][3], samplePrice(2, 3));
    EXPECT_EQ(table.PriceTable[2][4], 0);
    EXPECT_EQ(table.PriceTable[3], PriceGrid::value_type{});
    // Captions and data lines come after all location lines, so neither was started.
    EXPECT_TRUE(table.Commodities.empty());
    EXPECT_TRUE(table.Data.empty());
}

TEST(MasterDataReader, EmptyLocationLineAddsItsEmptyName)
{
    Lines lines = sampleMasterDataLines();
    lines[5].clear();
    TradeTable table = tableWithMasterData(joinLines(lines));
    EXPECT_THROW(readMasterData(table), ListIndexError);
    EXPECT_EQ(table.Locations.count(), 5);
    EXPECT_EQ(table.Locations[0], "");
    // One less than the names, because the empty line ended before its owner field.
    EXPECT_EQ(table.OwnedBy.count(), 4);
}

TEST(MasterDataReader, FaultInTheHeaderKeepsTheCaptionsBeforeIt)
{
    Lines lines = sampleMasterDataLines();
    // Keeps header fields 0 to 24. Captions stand in fields 5, 7 and so on up to 23, which makes
    // ten; the next would be field 25.
    lines[0] = firstFields(lines[0], 25);
    TradeTable table = tableWithMasterData(joinLines(lines));
    EXPECT_THROW(readMasterData(table), ListIndexError);

    ASSERT_EQ(table.Commodities.count(), 10);
    EXPECT_EQ(table.Commodities[9], sampleCaption(9));
    // The location lines were all read before the header, so names and prices are complete to the
    // last cell.
    EXPECT_EQ(table.Locations.count(), LocationCount);
    EXPECT_EQ(table.PriceTable[160][37], samplePrice(160, 37));
    EXPECT_TRUE(table.Data.empty());
}

// Locations sorts itself while the other lists keep file order, so a file
// whose names are out of order or repeated would pair names with the wrong
// rows; it is refused at the first such line.
TEST(MasterDataReader, RefusesLocationLinesOutOfOrderOrRepeated)
{
    const std::string inOrder = ": the location lines must be unique and in alphabetical order.";
    const std::tuple<const char*, std::function<void(Lines&)>, std::string> cases[] = {
        {"swapped", [](Lines& lines) { std::swap(lines[4], lines[5]); },
         "Line 5 of the master data, \"Station 003\", does not sort after \"Station 004\"" + inOrder},
        {"repeated", [](Lines& lines) { lines[5] = withField(lines[5], 0, "STATION 003"); },
         "Line 5 of the master data, \"STATION 003\", does not sort after \"Station 003\"" + inOrder},
    };
    for (const auto& [name, change, message] : cases) {
        SCOPED_TRACE(name);
        Lines lines = sampleMasterDataLines();
        change(lines);
        TradeTable table = tableWithMasterData(joinLines(lines));
        expectError<PlatformError>([&] { readMasterData(table); }, message);
        EXPECT_EQ(table.PriceTable[4], PriceGrid::value_type{});
        EXPECT_TRUE(table.Data.empty());
    }
}

TEST(MasterDataReader, ReadsTheBuiltInData)
{
    TradeTable table;
    // A new table already holds the built-in names. They are copied before the load so that the
    // comparison shows the load giving back the same list.
    const std::vector<std::string> builtInNames = table.Locations.items();
    readMasterData(table);

    EXPECT_EQ(table.Locations.items(), builtInNames);
    EXPECT_EQ(table.ShortOwnedBy.count(), 51);
    EXPECT_EQ(table.ShortSystems.count(), 43);
    EXPECT_EQ(table.ShortTerritory.items(),
              (std::vector<std::string>{"Border Worlds", "Bretonia", "Edge Worlds", "Hispania", "Independent",
                                        "Kusari", "Liberty", "Rheinland"}));
    ASSERT_EQ(table.Commodities.count(), CommodityCount);
    EXPECT_EQ(table.Commodities[14], "Gold (425)");
    // The whole row is compared, so every price and flag of location 0 is covered, with the comma
    // after the last flag.
    EXPECT_EQ(table.Data[0], "270,,100,,40,,120,,120,,750,,120,,100,,60,,40,,660,,225,,30,,60,,425,,383,Y,80,,40,,"
                             "180,,160,,150,,119,,320,,80,,210,,34,Y,79,,60,,5,,80,,419,,280,,120,,100,,5,,2,,140,,17,Y,");
    EXPECT_EQ(table.Ships[109], "Cavalier:Clydesdale:Piranha");
    // Location 109 sells commodities 8 and 11 but not 9, so a grid shifted by one column would
    // fail here.
    EXPECT_EQ(table.PriceTable[109][11], 1275);
    EXPECT_EQ(table.SellsTable[109][11], 'Y');
    EXPECT_EQ(table.SellsTable[109][8], 'Y');
    // A commodity that is not sold is stored as a zero character, the value the route search tests
    // for.
    EXPECT_EQ(table.SellsTable[109][9], '\0');
}

} // namespace
