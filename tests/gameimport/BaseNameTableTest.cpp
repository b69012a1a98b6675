/*
 * Checks how base nicknames from the game files, such as li01_01_base, turn into location names
 * and then into indices of a trade table. ConvertBaseName gives the name, and FindBaseLocation
 * looks for it among the table's own Locations, so its result depends on the loaded master data.
 * The tests go from fixed examples through the whole BaseNames table to tables in which
 * renameLocation has changed one name.
 */
#include "gameimport/BaseNameTable.h"
#include "tests/gameimport/GameImportTestData.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

struct BaseCase {
    std::string nickname;
    std::string name;
    int32_t location;
};

const std::string Osiris = "Battleship Osiris";

TEST(BaseNameTable, MapsNicknamesToBuiltInLocations)
{
    const TradeTable table = loadedTable();
    // Letter case does not matter, but a blank before or after the nickname does. Battleship
    // Osiris is a known name without a built-in location, so it gives -1 just as Unknown does. The
    // Luebeck literal is split because \xFC would otherwise take the b, e and c after it as hex
    // digits.
    const std::vector<BaseCase> cases = {
        {"li01_01_base", "Planet Manhattan", PlanetManhattan},
        {"LI01_01_BASE", "Planet Manhattan", PlanetManhattan},
        {"Li01_01_Base", "Planet Manhattan", PlanetManhattan},
        {"br06_02_base", "Aberdeen Border Station", AberdeenBorderStation},
        {"ku04_03_base", "Yukawa Shipyard", YukawaShipyard},
        {"rh02_06_base", "L\xFC" "beck Border Station", LuebeckBorderStation},
        {" li01_01_base", "Unknown", -1},
        {"li01_01_base ", "Unknown", -1},
        {"li01_01", "Unknown", -1},
        {"ew05_01_base", "Unknown", -1},
        {"", "Unknown", -1},
        {"li01_15_base", Osiris, -1},
        {"li04_06_base", Osiris, -1},
        {"rh02_07_base", Osiris, -1},
        {"iw02_03_base", Osiris, -1},
        {"st01_02_base", Osiris, -1},
        {"st02_01_base", Osiris, -1},
        {"st03b_01_base", Osiris, -1},
    };
    for (const BaseCase& c : cases) {
        // ConvertBaseName rewrites its argument, so it gets a copy and the nickname stays intact
        // for the lookup and the messages.
        std::string converted = c.nickname;
        ConvertBaseName(converted);
        EXPECT_EQ(converted, c.name) << c.nickname;
        EXPECT_EQ(FindBaseLocation(table, c.nickname), c.location) << c.nickname;
    }
}

// Catches a mistyped name or key: every built-in location must be reached by
// exactly one key, and the keys must have the game's form.
TEST(BaseNameTable, NamesEachBuiltInLocationThroughExactlyOneKey)
{
    const TradeTable table = loadedTable();
    const std::regex keyForm("[a-z]{2}[0-9]{2}b?_[0-9]{2}_base");
    std::map<int32_t, std::vector<std::string>> keysByLocation;
    std::set<std::string_view> keys;
    for (const BaseNameEntry& entry : BaseNames) {
        EXPECT_TRUE(std::regex_match(std::string(entry.key), keyForm)) << entry.key;
        EXPECT_TRUE(keys.insert(entry.key).second) << "twice: " << entry.key;
        keysByLocation[FindBaseLocation(table, std::string(entry.key))].push_back(std::string(entry.key));
    }
    // 18 keys convert to names the built-in table lacks and gather under -1. That entry is then
    // removed, so that the next count covers real locations only.
    EXPECT_EQ(keysByLocation[-1].size(), 18u);
    keysByLocation.erase(-1);
    EXPECT_EQ(keysByLocation.size(), static_cast<size_t>(LocationCount));
    for (const auto& [location, locationKeys] : keysByLocation)
        EXPECT_EQ(locationKeys.size(), 1u) << table.Locations[location];
}

// Master data of other content: replaces one location's name, keeping the
// list sorted, and returns where the new name went.
int32_t renameLocation(TradeTable& table, const std::string& oldName, const std::string& newName)
{
    // A copy, since clear() empties the list it comes from.
    std::vector<std::string> names = table.Locations.items();
    table.Locations.clear();
    for (const std::string& name : names)
        table.Locations.add(name == oldName ? newName : name);
    for (int32_t i = 0; i < LocationCount; ++i) {
        if (table.Locations[i] == newName)
            return i;
    }
    ADD_FAILURE() << newName << " missing";
    // Not -1, because the result is compared with that of FindBaseLocation, where -1 means not
    // found and a failed rename could pass as a match.
    return -2;
}

TEST(BaseNameTable, FollowsTheLocationNamesOfOtherMasterData)
{
    TradeTable osiris = loadedTable();
    const int32_t osirisIndex = renameLocation(osiris, "Battleship York", Osiris);
    for (const char* key : {"li01_15_base", "li04_06_base", "rh02_07_base", "iw02_03_base", "st01_02_base",
                            "st02_01_base", "st03b_01_base"})
        EXPECT_EQ(FindBaseLocation(osiris, key), osirisIndex) << key;

    // The location name is compared with its letter case, unlike the nickname.
    TradeTable smallLetters = loadedTable();
    renameLocation(smallLetters, "Planet Manhattan", "planet manhattan");
    EXPECT_EQ(FindBaseLocation(smallLetters, "li01_01_base"), -1);

    // With a location really called Unknown, nicknames that convert to that name find it instead
    // of giving -1.
    TradeTable unknown = loadedTable();
    const int32_t unknownIndex = renameLocation(unknown, "Planet Junyo", "Unknown");
    EXPECT_EQ(FindBaseLocation(unknown, "ew05_01_base"), unknownIndex);
    EXPECT_EQ(FindBaseLocation(unknown, ""), unknownIndex);
    // Compared by name, as the rename can move Planet Manhattan away from its built-in index 124.
    EXPECT_EQ(unknown.Locations[FindBaseLocation(unknown, "li01_01_base")], "Planet Manhattan");
}

} // namespace
