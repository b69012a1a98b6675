#include "platform/base/Collation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The built-in location names, owners, systems and territories in the order
// the sorted lists must keep them ("\xFC" is the Windows-1252 u umlaut).
const std::vector<std::string> kLocations = {
    "Aberdeen Border Station", "Ainu Depot", "Akita Border Station", "Alcatraz Depot", "Alster Shipyard",
    "Altona Station", "Ames Research Station", "Aomori Station", "Arranmore Base", "Atka Research Station",
    "Baltimore Shipyard", "Barrow Base", "Battleship Essex", "Battleship Hood", "Battleship Matsumoto",
    "Battleship Mississippi", "Battleship Missouri", "Battleship Myoko", "Battleship Nagumo",
    "Battleship Norfolk", "Battleship Rio Grande", "Battleship Suffolk", "Battleship Westfalen",
    "Battleship York", "Battleship Yukon", "Bautzen Station", "Beaumont Base", "Birmingham Station",
    "Bonn Station", "BPA Newgate", "Brandenburg Border Station", "Briesen Mining Facility", "Bruchsal Base",
    "Buffalo Base", "Cadiz Base", "Cali Base", "Cambridge Research Station", "Canterbury Station",
    "Cardiff Mining Facility", "Chugoku Gate Construction Site", "Darmstadt Depot", "Dawson Base",
    "Deshima Station", "Detroit Munitions", "Dortmund Station", "Douglas Station", "Durham Border Station",
    "Elbich Mining Facility", "Essen Station", "Falkland Base", "Fort Bush", "Freeport 1", "Freeport 10",
    "Freeport 2", "Freeport 4", "Freeport 5", "Freeport 6", "Freeport 9", "Freiburg Station",
    "Freistadt Base", "Freital Base", "Fuchu Prison", "Fulda Border Station", "Gas Miner Naha",
    "Gas Miner Ogashawa", "Glasgow Outpost", "Graves Station", "Helgoland Station", "Holman Outpost",
    "Islay Base", "Java Station", "Kabukicho Depot", "Kagoshima Depot", "Kansai Research Station",
    "Kensington Shipping Platform", "Kingston Border Station", "Konstanz Border Station", "Kreuzberg Depot",
    "Kyoto Base", "LD-14", "Leiden Base", "Leipzig Station", "Leon Base", "Liverpool Border Station",
    "LPI Huntsville", "LPI Sugarland", "L\xFC" "beck Border Station", "Luxury Liner Hawaii",
    "Luxury Liner Shetland", "Mactan Base", "Mainz Storage Facility", "Mannheim Station", "Montezuma Base",
    "Nago Station", "Nansei Research Complex", "Narita Outpost", "Newark Station", "Nome Base",
    "Norfolk Shipyard", "Oder Shipyard", "Ohashi Border Station", "Osaka Storage Facility", "Ouray Base",
    "Pacifica Base", "Padua Base", "Perth Station", "Pirna Border Station", "Planet Baden Baden",
    "Planet California Minor", "Planet Cambridge", "Planet Crete", "Planet Curacao", "Planet Denver",
    "Planet Hamburg", "Planet Harris", "Planet Holstein", "Planet Honshu", "Planet Houston", "Planet Junyo",
    "Planet Kurile", "Planet Kyushu", "Planet Leeds", "Planet Los Angeles", "Planet Malta",
    "Planet Manhattan", "Planet New Berlin", "Planet New London", "Planet New Tokyo", "Planet Pittsburgh",
    "Planet Stuttgart", "Pueblo Station", "Rochester Base", "Ronneburg Base", "Roppongi Station",
    "Rugen Station", "Ruiz Base", "San Diego Border Station", "Sapporo Station", "Sheffield Station",
    "Shinagawa Station", "Shinjuku Station", "Shinkaku Station", "Solarius Station", "Southampton Shipyard",
    "Stokes Mining Station", "Tau-31 Gate Construction Site", "Thames Outpost", "The Ring", "Trafalgar Base",
    "Trenton Outpost", "Tripoli Shipyard", "Tsushima Depot", "Ulm Border Station", "Vierlande Prison",
    "Vogtland Base", "Waterloo Station", "West Point Military Academy", "Willard Research Station",
    "Yanagi Depot", "Yokohama Shipyard", "Yukawa Shipyard",
};
const std::vector<std::string> kOwners = {
    "Ageira", "ALG", "ALG Waste Disposal", "Alliance", "Armed Forces", "BMM", "Bounty Hunter", "Bowex",
    "Bundschuh", "Corsairs", "Cryer", "Dauman Heavy Construction", "Daumann", "Dragons", "DSE", "Gaians",
    "Gateway", "GC", "GMG", "Hackers", "Hessians", "Hogosha", "IC", "IMG", "Interspace", "Junkers", "Kishiro",
    "Kruger", "Kruger Minerals", "Liberty Military", "Liberty Police", "LW8", "Mollys", "N/A", "Naval Forces",
    "Navy", "Oribital Spa & Cruise Lines", "Outcasts", "Planetform", "Police", "Red Hessains",
    "Republican Shipping", "Rheinland Fedral Police", "Rheinland Military", "Rogues", "Samura",
    "Spa and Cruise", "Unioners", "Universal", "Xenos", "Zoners",
};
const std::vector<std::string> kSystems = {
    "Bering", "California", "Cambridge", "Chugoku", "Colorado", "Cortez", "Dresden", "Dublin", "Edinburgh",
    "Frankfurt", "Galileo", "Hamburg", "Hokkaido", "Honshu", "Hudson", "Kepler", "Kyushu", "Leeds",
    "Magellan", "Manchester", "New Berlin", "New London", "New Tokyo", "New York", "Omega11", "Omega3",
    "Omega41", "Omega5", "Omega7", "Omicron Alpha", "Omicron Beta", "Omicron Gamma", "Omicron Theta",
    "Shikoku", "Sigma13", "Sigma17", "Sigma19", "Stuttgart", "Tau23", "Tau29", "Tau31", "Tau37", "Texas",
};
const std::vector<std::string> kTerritories = {
    "Border Worlds", "Bretonia", "Edge Worlds", "Hispania", "Independent", "Kusari", "Liberty", "Rheinland",
};

int sign(int value) { return (value > 0) - (value < 0); }

void expectStrictlyAscending(const std::vector<std::string>& names)
{
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string& before = names[i - 1];
        const std::string& after = names[i];
        EXPECT_LT(compareText(before, after), 0) << before << " / " << after;
        EXPECT_GT(compareText(after, before), 0) << after << " / " << before;
        EXPECT_LT(compareTextCase(before, after), 0) << before << " / " << after;
        EXPECT_LT(collationKey(before), collationKey(after)) << before << " / " << after;
    }
}

TEST(Collation, KeepsTheBuiltInNamesInTheirListedOrder)
{
    EXPECT_EQ(kLocations.size(), 161u);
    EXPECT_EQ(kOwners.size(), 51u);
    EXPECT_EQ(kSystems.size(), 43u);
    EXPECT_EQ(kTerritories.size(), 8u);
    expectStrictlyAscending(kLocations);
    expectStrictlyAscending(kOwners);
    expectStrictlyAscending(kSystems);
    expectStrictlyAscending(kTerritories);
}

TEST(Collation, OrdersCharacterByCharacter)
{
    const std::vector<std::pair<std::string, std::string>> ascending = {
        {"LPI Sugarland", "L\xFC" "beck Border Station"},
        {"L\xFC" "beck Border Station", "Luxury Liner Hawaii"},
        {"Dauman Heavy Construction", "Daumann"},
        {"N/A", "Naval Forces"},
        {"Freeport 10", "Freeport 2"},
        {"Omega11", "Omega3"},
        {"Kruger", "Kruger Minerals"},
        {"", "a"},
        // blank and punctuation before digits, digits before letters
        {"a b", "a0"},
        {"a/", "a0"},
        {"a~", "a0"},
        {"a-", "a1"},
        {"a9", "aa"},
        {"a9", "a\xE9"},
        {"a\x80", "a0"},
        {"\xFD", "z"},
    };
    for (const auto& [before, after] : ascending) {
        EXPECT_LT(compareText(before, after), 0) << before << " / " << after;
        EXPECT_GT(compareText(after, before), 0) << after << " / " << before;
    }
}

TEST(Collation, IgnoresLetterCaseAndAccents)
{
    const std::vector<std::pair<std::string, std::string>> equal = {
        {"Police", "police"},
        {"L\xFC" "beck", "LUBECK"},
        {"Stra\xDF" "e", "strase"},
        {"\xC6" "gir", "agir"},
        {"\x8A" "koda", "skoda"},
        {"\xC9" "cole \xC0 \xD1" "o", "ecole a no"},
        {"\xFF", "Y"},
    };
    for (const auto& [a, b] : equal) {
        EXPECT_EQ(compareText(a, b), 0) << a << " / " << b;
        EXPECT_EQ(collationKey(a), collationKey(b)) << a << " / " << b;
    }
}

TEST(Collation, CaseVariantBreaksTiesSmallLettersFirstAndIsTotal)
{
    EXPECT_LT(compareTextCase("police", "Police"), 0);
    EXPECT_GT(compareTextCase("POLICE", "Police"), 0);
    EXPECT_LT(compareTextCase("Lubeck", "L\xFC" "beck"), 0);
    EXPECT_EQ(compareTextCase("Police", "Police"), 0);
    // Letter case only decides between texts that are otherwise equal.
    EXPECT_LT(compareTextCase("apple", "Banana"), 0);
    EXPECT_LT(compareTextCase("Apple", "banana"), 0);
}

TEST(Collation, KeyOrderAgreesWithComparison)
{
    std::vector<std::string> samples = kOwners;
    samples.insert(samples.end(), {"police", "POLICE", "L\xFC" "beck", "Lubeck", "", " ", "0", "\xFF", "\x80"});
    for (const std::string& a : samples) {
        for (const std::string& b : samples) {
            EXPECT_EQ(sign(collationKey(a).compare(collationKey(b))), sign(compareText(a, b))) << a << " / " << b;
            EXPECT_EQ(sign(compareTextCase(a, b)), -sign(compareTextCase(b, a))) << a << " / " << b;
            EXPECT_EQ(compareTextCase(a, b) == 0, a == b) << a << " / " << b;
        }
    }
}

} // namespace
