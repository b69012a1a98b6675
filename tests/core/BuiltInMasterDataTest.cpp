// The trade table built into the program: its shape, names and figures must
// match what the rest of the program (choosers, sorted lists, reputation
// list, route search) takes for granted.
#include "core/MasterData.h"
#include "core/TradeTable.h"
#include "platform/base/Collation.h"
#include "platform/base/StringList.h"
#include "tests/support/BuiltInNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// In commodity order: entry c heads the price column priceField(c), and the header test rebuilds
// the whole first line from this list.
const Names captions = {
    "Alien Artifacts (270)", "Alien Organisms (100)", "Basic Alloys (40)", "Beryllium (120)",
    "Boron (120)", "Cardamine (750)", "Cobalt (120)", "Construction Machinery (100)",
    "Consumer Goods (60)", "Copper (40)", "Diamonds (660)", "Engine Components (225)",
    "Fertilizers (30)", "Food (58)", "Gold (425)", "H Fuel (300)", "High Temp Alloys (80)",
    "Hydrocarbons (40)", "Luxury Consumer Goods (180)", "Luxury Food (160)",
    "Mining Machinery (150)", "Mox Fuel (240)", "Niobium (320)", "Optical Chips (80)",
    "Optronics (210)", "Oxygen (10)", "Pharm (152)", "Polymers (60)", "Scrap Metal (5)",
    "Ship Hull Panels (80)", "Sidearms (280)", "Silver (280)", "Super Alloys (120)",
    "Superconductors (100)", "Terraforming Gases (5)", "Toxic Waste (2)",
    "Tradelane Parts (140)", "Water (30)",
};

// The literal is split after the escape because a hex escape takes in every hex digit that
// follows, and "bec" would be read as part of it. The byte 0xFC is the u umlaut in Windows-1252.
const std::string luebeck = "L\xFC" "beck Border Station";

// The counts add up to 161, one for each location line.
const std::map<std::string, int> locationsInTerritory = {
    {"Border Worlds", 25}, {"Bretonia", 31}, {"Edge Worlds", 6}, {"Hispania", 3},
    {"Independent", 12},   {"Kusari", 28},   {"Liberty", 27},    {"Rheinland", 29},
};

// After the five leading fields come pairs of price and flag, where an empty flag means not sold.
// Here the first "Y" follows 383, the price of commodity 15 in fields 35 and 36. The comma at the
// end opens an empty last field.
const std::string row0 =
    "Aberdeen Border Station,Police,Edinburgh,Bretonia,None,270,,100,,40,,120,,120,,750,,120,,"
    "100,,60,,40,,660,,225,,30,,60,,425,,383,Y,80,,40,,180,,160,,150,,119,,320,,80,,210,,34,Y,"
    "79,,60,,5,,80,,419,,280,,120,,100,,5,,2,,140,,17,Y,";
// A second full row, chosen from the middle of the table, with a ships field of several names and
// far more flags set than row 0.
const std::string row109 =
    "Planet Cambridge,Police,Cambridge,Bretonia,Cavalier:Clydesdale:Piranha,270,,100,,99,,59,,"
    "120,,750,,120,,459,,191,Y,40,,879,Y,1275,Y,150,Y,29,Y,543,Y,389,Y,679,Y,80,Y,809,,160,Y,"
    "150,,240,,320,,415,,1329,,4,Y,176,Y,180,Y,5,,80,,419,,280,,120,,100,,5,,2,,140,,14,Y,";

// The game's base keys of the built-in locations, by system prefix: the
// prefix gives the system, its two letters the territory.
struct SystemBases {
    // Two letters and two digits; only the letters are looked up in territoryOfLetters, while the
    // whole prefix appears in failure messages.
    std::string prefix;
    std::string system;
    Names locations;
};

// Every two-letter start used in basesBySystem needs an entry here, since the lookup uses at(),
// which throws for a missing key.
const std::map<std::string, std::string> territoryOfLetters = {
    {"li", "Liberty"},     {"br", "Bretonia"},      {"ku", "Kusari"},
    {"rh", "Rheinland"},   {"iw", "Independent"},   {"bw", "Border Worlds"},
    {"ew", "Edge Worlds"}, {"hi", "Hispania"},
};

// Holds each location name once over all systems, in any order. The test below turns it round into
// a map from name to system, so a name listed twice or left out is reported there.
const std::vector<SystemBases> basesBySystem = {
    {"li01", "New York",
     {"Planet Manhattan", "Planet Pittsburgh", "Battleship Missouri", "Trenton Outpost",
      "Norfolk Shipyard", "Newark Station", "West Point Military Academy", "Detroit Munitions",
      "Fort Bush", "Buffalo Base", "Rochester Base", "Baltimore Shipyard"}},
    {"li02", "California",
     {"Planet Los Angeles", "Planet California Minor", "Battleship Yukon",
      "Willard Research Station", "San Diego Border Station", "Alcatraz Depot"}},
    {"li03", "Colorado", {"Planet Denver", "Battleship Rio Grande", "Ouray Base", "Pueblo Station"}},
    {"li04", "Texas",
     {"Planet Houston", "LPI Huntsville", "Battleship Mississippi", "Beaumont Base",
      "LPI Sugarland"}},
    {"br01", "New London",
     {"Planet New London", "Southampton Shipyard", "Battleship Suffolk", "Waterloo Station",
      "Canterbury Station", "Thames Outpost", "Kensington Shipping Platform", "Trafalgar Base"}},
    {"br02", "Manchester",
     {"BPA Newgate", "Birmingham Station", "Sheffield Station", "Liverpool Border Station",
      "Kingston Border Station"}},
    {"br03", "Cambridge",
     {"Planet Cambridge", "Cambridge Research Station", "Battleship Norfolk",
      "Cardiff Mining Facility"}},
    {"br04", "Leeds",
     {"Planet Leeds", "Stokes Mining Station", "Battleship York", "Glasgow Outpost", "LD-14",
      "Durham Border Station"}},
    {"br05", "Dublin", {"Battleship Hood", "Graves Station", "Battleship Essex", "Arranmore Base"}},
    {"br06", "Edinburgh",
     {"Luxury Liner Shetland", "Aberdeen Border Station", "Islay Base", "Perth Station"}},
    {"ku01", "New Tokyo",
     {"Planet New Tokyo", "Narita Outpost", "Yokohama Shipyard", "Roppongi Station",
      "Shinagawa Station", "Shinjuku Station", "Kabukicho Depot"}},
    {"ku02", "Shikoku",
     {"Fuchu Prison", "Battleship Myoko", "Deshima Station", "Planet Junyo",
      "Ohashi Border Station"}},
    {"ku03", "Kyushu",
     {"Planet Kyushu", "Tsushima Depot", "Battleship Nagumo", "Nansei Research Complex",
      "Kagoshima Depot"}},
    {"ku04", "Honshu",
     {"Planet Honshu", "Osaka Storage Facility", "Yukawa Shipyard", "Kansai Research Station",
      "Aomori Station", "Akita Border Station"}},
    {"ku05", "Chugoku",
     {"Battleship Matsumoto", "Ainu Depot", "Chugoku Gate Construction Site", "Sapporo Station"}},
    {"ku06", "Hokkaido", {"Kyoto Base"}},
    {"rh01", "New Berlin",
     {"Planet New Berlin", "Oder Shipyard", "The Ring", "Bonn Station", "Dortmund Station",
      "Essen Station", "Brandenburg Border Station", "Kreuzberg Depot"}},
    {"rh02", "Hamburg",
     {"Planet Hamburg", "Battleship Westfalen", "Vierlande Prison", "Alster Shipyard",
      "Altona Station", luebeck}},
    {"rh03", "Stuttgart",
     {"Planet Stuttgart", "Planet Baden Baden", "Freiburg Station", "Ulm Border Station",
      "Konstanz Border Station", "Darmstadt Depot"}},
    {"rh04", "Frankfurt",
     {"Planet Holstein", "Mainz Storage Facility", "Mannheim Station", "Fulda Border Station",
      "Bruchsal Base"}},
    {"rh05", "Dresden",
     {"Leipzig Station", "Bautzen Station", "Pirna Border Station", "Vogtland Base"}},
    {"iw01", "Magellan", {"Pacifica Base", "Freeport 2"}},
    {"iw02", "Cortez", {"Barrow Base", "Dawson Base"}},
    {"iw03", "Bering", {"Freeport 4", "Mactan Base"}},
    {"iw04", "Hudson", {"Planet Curacao", "Montezuma Base"}},
    {"iw05", "Kepler", {"Ames Research Station", "Nome Base"}},
    {"iw06", "Galileo", {"Leiden Base", "Padua Base"}},
    {"bw01", "Sigma13", {"Freeport 1", "Rugen Station", "Douglas Station"}},
    {"bw02", "Sigma17", {"Cadiz Base", "Ronneburg Base"}},
    {"bw03", "Sigma19", {"Freistadt Base", "Briesen Mining Facility", "Elbich Mining Facility"}},
    {"bw04", "Omega7", {"Solarius Station", "Freital Base"}},
    {"bw05", "Tau23", {"Gas Miner Naha", "Helgoland Station", "Yanagi Depot"}},
    {"bw06", "Tau29", {"Planet Kurile", "Atka Research Station"}},
    {"bw07", "Tau37", {"Luxury Liner Hawaii", "Gas Miner Ogashawa"}},
    {"bw08", "Tau31", {"Cali Base", "Tau-31 Gate Construction Site", "Java Station"}},
    {"bw09", "Omega41", {"Nago Station", "Shinkaku Station", "Freeport 6"}},
    {"bw10", "Omega11", {"Planet Harris", "Holman Outpost"}},
    {"ew01", "Omicron Alpha", {"Freeport 10", "Falkland Base"}},
    {"ew02", "Omicron Beta", {"Ruiz Base"}},
    {"ew03", "Omicron Gamma", {"Leon Base", "Freeport 5"}},
    {"ew04", "Omicron Theta", {"Freeport 9"}},
    {"hi01", "Omega3", {"Planet Malta"}},
    {"hi02", "Omega5", {"Planet Crete", "Tripoli Shipyard"}},
};

// Positions of the fields before the first price. They are plain enumerators so that they can
// index a row directly.
enum Field { NameField = 0, OwnerField = 1, SystemField = 2, TerritoryField = 3, ShipsField = 4 };
// 5 leading fields, 2 for each of the 38 commodities, and the empty one after the final comma: 5 +
// 76 + 1 = 82.
constexpr int fieldsPerLine = 82;
// Commodity 0 has its price in field 5 and its flag in field 6; commodity 37, the last, has them
// in fields 79 and 80.
int priceField(int commodity) { return 5 + 2 * commodity; }
int flagField(int commodity) { return 6 + 2 * commodity; }

struct Parsed {
    std::vector<std::string> lines;
    std::vector<Names> fields; // per line
    // Stays 0 for a row that was skipped or a price that did not parse, which the range test then
    // rejects, as its lowest price is 1.
    int price[LocationCount][CommodityCount] = {};
    bool sells[LocationCount][CommodityCount] = {};
    // Turns false at the first malformed price and stays false; tests that use the prices assert
    // it before they start.
    bool pricesWellFormed = true;
};

// Whole decimal number without sign, blanks or leading zeros.
bool plainNumber(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars refuses a plus sign and leading blanks but accepts a minus and leading zeros, so
    // the first character is checked as well: "-5", "007" and "0" all fail. The stop == end part
    // refuses trailing text such as "12 ". Empty text already fails on the error code, before
    // text[0] is looked at.
    return error == std::errc() && stop == end && text[0] >= '1' && text[0] <= '9';
}

// Parses once, on the first call, and hands every test the same constant result. Nothing is
// asserted here: malformed input leaves gaps or a false flag that the tests report.
const Parsed& parsed()
{
    static const Parsed data = [] {
        Parsed p;
        StringList lines;
        lines.setText(builtInMasterData());
        p.lines = lines.items();
        StringList fields;
        for (const std::string& line : p.lines) {
            SplitString(line, ',', fields);
            p.fields.push_back(fields.items());
        }
        // The second bound keeps a text with too few lines from being read past its end; the + 1
        // steps over the header.
        for (int l = 0; l < LocationCount && l + 1 < static_cast<int>(p.fields.size()); ++l) {
            const Names& row = p.fields[l + 1];
            // The column positions below hold only for a full row. A row of another length keeps
            // its zeros, and the shape test names its line.
            if (static_cast<int>(row.size()) != fieldsPerLine)
                continue;
            for (int c = 0; c < CommodityCount; ++c) {
                // The compound assignment does not short-circuit, so later prices are still parsed
                // after one has failed.
                p.pricesWellFormed &= plainNumber(row[priceField(c)], p.price[l][c]);
                p.sells[l][c] = row[flagField(c)] == "Y";
            }
        }
        return p;
    }();
    return data;
}

// Gives one field of every location line in file order, repeats included. The header is left out,
// and at() throws if a line is too short.
Names column(Field field)
{
    Names values;
    for (size_t line = 1; line < parsed().fields.size(); ++line)
        values.push_back(parsed().fields[line].at(field));
    return values;
}

// Sorts and removes repeats with the same comparison. Both steps must agree, because std::unique
// drops only neighbours: values that count as equal have to be brought together by the sort first.
Names sortedDistinct(Names values)
{
    std::sort(values.begin(), values.end(),
              [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; });
    values.erase(std::unique(values.begin(), values.end(),
                             [](const std::string& a, const std::string& b) { return compareText(a, b) == 0; }),
                 values.end());
    return values;
}

// Guards every test in this group against a text of the wrong length, so that their fixed line
// numbers can be used as they stand.
class BuiltInMasterData : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running. The 162 lines are the header and
    // 161 locations.
    void SetUp() override { ASSERT_EQ(parsed().lines.size(), 162u); }
};

// Works on the raw bytes first, since splitting into lines would hide which line ends were used,
// and then on the field count of each line.
TEST_F(BuiltInMasterData, IsWindows1252TextOf162CrLfLinesOf82Fields)
{
    const std::string& bytes = builtInMasterData();
    ASSERT_GE(bytes.size(), 2u);
    // These three bytes are the UTF-8 byte order mark, which would otherwise become part of the
    // first header field.
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // Each byte falls into one class at most: part of a CR LF pair, a stray line end or zero byte,
    // or a byte outside ASCII.
    size_t crLf = 0, loneEnds = 0, nonAscii = 0, umlauts = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A pair is counted once and its LF skipped; without the extra step the LF would be
        // counted again as a lone line end.
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++crLf, ++i;
        else if (byte == '\r' || byte == '\n' || byte == 0)
            ++loneEnds;
        else if (byte >= 0x80)
            ++nonAscii, umlauts += byte == 0xFC;
    }
    EXPECT_EQ(crLf, 162u);
    EXPECT_EQ(loneEnds, 0u);
    // Together with the next check this says that the single byte outside ASCII is the umlaut.
    // UTF-8 text would fail, as it needs two bytes for that letter.
    EXPECT_EQ(nonAscii, 1u);
    EXPECT_EQ(umlauts, 1u);

    for (size_t line = 0; line < parsed().fields.size(); ++line) {
        ASSERT_EQ(parsed().fields[line].size(), static_cast<size_t>(fieldsPerLine)) << "line " << line;
        // Confirms that the line ends in a comma, which accounts for the last of the 82 fields.
        EXPECT_EQ(parsed().fields[line].back(), "") << "line " << line;
    }
}

TEST_F(BuiltInMasterData, HeaderNamesTheCommoditiesInOrder)
{
    // Built as one string and compared whole, so a wrong caption, a changed order and a missing
    // comma at the end all show up.
    std::string header = "Locations,Owned By,System,Territory,Ships Sold,";
    for (const std::string& caption : captions)
        header += caption + ",Sells,";
    EXPECT_EQ(parsed().lines[0], header);
}

TEST_F(BuiltInMasterData, LocationsStandInRowOrder)
{
    EXPECT_EQ(column(NameField), builtInLocations);
    EXPECT_EQ(parsed().lines[86 + 1].substr(0, 2), "L\xFC");
}

TEST_F(BuiltInMasterData, FixedRowsStandCharacterForCharacter)
{
    // The + 1 again steps over the header, so row0 is location 0 and row109 is location 109.
    EXPECT_EQ(parsed().lines[0 + 1], row0);
    EXPECT_EQ(parsed().lines[109 + 1], row109);
}

TEST_F(BuiltInMasterData, DistinctValuesSortIntoTheListedOrder)
{
    // Pointers keep the expected lists from being copied into the table of cases.
    const std::vector<std::pair<Field, const Names*>> cases = {
        {OwnerField, &builtInOwners}, {SystemField, &builtInSystems}, {TerritoryField, &builtInTerritories}};
    for (const auto& [field, expected] : cases) {
        const Names values = column(field);
        // Compares exact bytes, ignoring order. This catches a second spelling that differs only
        // in case, which sortedDistinct() may merge with the first.
        EXPECT_EQ(std::set<std::string>(values.begin(), values.end()),
                  std::set<std::string>(expected->begin(), expected->end()))
            << "field " << field;
        // Checks the order as well, using the program's own text comparison instead of byte order.
        EXPECT_EQ(sortedDistinct(values), *expected) << "field " << field;
    }
}

// Runs the real reader over the same text, so its sorted short lists must agree with the ones the
// tests above derive on their own.
TEST_F(BuiltInMasterData, LoadGivesTheListedShortLists)
{
    TradeTable table;
    readMasterData(table);
    EXPECT_EQ(table.Locations.items(), builtInLocations);
    EXPECT_EQ(table.ShortOwnedBy.items(), builtInOwners);
    EXPECT_EQ(table.ShortSystems.items(), builtInSystems);
    EXPECT_EQ(table.ShortTerritory.items(), builtInTerritories);
    EXPECT_EQ(table.Commodities.items(), captions);
}

TEST_F(BuiltInMasterData, TerritoriesHoldTheirLocationCounts)
{
    std::map<std::string, int> counted;
    // Indexing the map creates a missing count at 0, so a territory that is not expected ends up
    // as an extra entry and fails the comparison.
    for (const std::string& territory : column(TerritoryField))
        ++counted[territory];
    EXPECT_EQ(counted, locationsInTerritory);
}

TEST_F(BuiltInMasterData, SystemAndTerritoryFollowTheBaseKeyPrefix)
{
    // Points into basesBySystem, which is constant and outlives the test, so the pointers stay
    // valid.
    std::map<std::string, const SystemBases*> systemOfLocation;
    // emplace() leaves an existing entry alone and reports false, so a name listed under two
    // systems fails with that name in the message.
    for (const SystemBases& bases : basesBySystem)
        for (const std::string& name : bases.locations)
            EXPECT_TRUE(systemOfLocation.emplace(name, &bases).second) << name;
    // Equal sizes, with each location then found by name below, mean that the two sets of names
    // are the same.
    ASSERT_EQ(systemOfLocation.size(), builtInLocations.size());

    for (size_t line = 1; line < parsed().fields.size(); ++line) {
        const Names& row = parsed().fields[line];
        const auto found = systemOfLocation.find(row[NameField]);
        // Must be fatal, because the iterator is dereferenced next.
        ASSERT_NE(found, systemOfLocation.end()) << row[NameField];
        const SystemBases& bases = *found->second;
        EXPECT_EQ(row[SystemField], bases.system) << row[NameField] << " (" << bases.prefix << ")";
        // For the prefix "li01" the first two letters "li" give Liberty.
        EXPECT_EQ(row[TerritoryField], territoryOfLetters.at(bases.prefix.substr(0, 2)))
            << row[NameField] << " (" << bases.prefix << ")";
    }
}

TEST_F(BuiltInMasterData, ShipsAreNoneOrNamesJoinedByColons)
{
    const Names ships = column(ShipsField);
    // With 161 locations this leaves 51 that sell ships.
    EXPECT_EQ(std::count(ships.begin(), ships.end(), "None"), 110);
    // "None" is one of the distinct values, so there are 30 different ship lists.
    EXPECT_EQ(std::set<std::string>(ships.begin(), ships.end()).size(), 31u);
    // A colon at either end or two in a row would mean an empty ship name. The empty() check
    // stands first because front() and back() need at least one character.
    for (const std::string& value : ships)
        EXPECT_FALSE(value.empty() || value.front() == ':' || value.back() == ':' ||
                     value.find("::") != std::string::npos)
            << value;
}

TEST_F(BuiltInMasterData, PricesAndFlagsStayInTheirRanges)
{
    // Without this, a price that failed to parse would show up only as a confusing 0 in the range
    // check.
    ASSERT_TRUE(parsed().pricesWellFormed);
    int flags = 0;
    // Counts by commodity over all rows, while sold below counts by row; both are fed by the same
    // pass.
    int sellersOf[CommodityCount] = {};
    for (int l = 0; l < LocationCount; ++l) {
        int sold = 0;
        for (int c = 0; c < CommodityCount; ++c) {
            const int price = parsed().price[l][c];
            EXPECT_TRUE(price >= 1 && price <= 2000) << builtInLocations[l] << " " << captions[c] << ": " << price;
            // Reads the text again because the parsed flag is false for anything but "Y" and
            // cannot tell an empty field from a wrong letter.
            const std::string& flag = parsed().fields[l + 1][flagField(c)];
            EXPECT_TRUE(flag.empty() || flag == "Y") << builtInLocations[l] << " " << captions[c];
            // Adds 1 for true and 0 for false.
            sold += parsed().sells[l][c];
            sellersOf[c] += parsed().sells[l][c];
        }
        flags += sold;
        // At least one commodity sold means that every location can be the start of a run.
        EXPECT_TRUE(sold >= 1 && sold <= 20) << builtInLocations[l] << " sells " << sold;
    }
    // The exact total catches a single flag gained or lost, which the ranges per row and per
    // commodity would let through.
    EXPECT_EQ(flags, 829);
    for (int c = 0; c < CommodityCount; ++c)
        EXPECT_TRUE(sellersOf[c] >= 5 && sellersOf[c] <= 99) << captions[c] << " sold at " << sellersOf[c];
}

// Counts what a search from anywhere to anywhere would report, with the same strict comparison as
// forEachCheaperRun().
TEST_F(BuiltInMasterData, ProfitableRunsOverAllLocationsFitTheirDisplay)
{
    ASSERT_TRUE(parsed().pricesWellFormed);
    long long runs = 0;
    // The destination loop also visits the start itself, which adds nothing because a price is not
    // less than itself.
    for (int s = 0; s < LocationCount; ++s)
        for (int c = 0; c < CommodityCount; ++c)
            if (parsed().sells[s][c])
                for (int d = 0; d < LocationCount; ++d)
                    runs += parsed().price[s][c] < parsed().price[d][c];
    EXPECT_GE(runs, 20000);
    // The limit keeps the count to five digits. It does not follow from the flags alone: 829 of
    // them times 160 other locations would allow 132640 runs.
    EXPECT_LE(runs, 99999);
}

} // namespace
