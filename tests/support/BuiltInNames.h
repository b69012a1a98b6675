/*
 * Holds the expected names as plain constants, so a test can walk a list in order and compare it
 * item by item with a collation or with the master data. Nothing here sorts or checks: the order
 * in which the strings are written is itself the expected result. A name added, dropped or moved
 * therefore changes what the tests demand, and the matching data or sorting rule has to change
 * with it.
 */
#pragma once
// The names in the built-in trade table: its 161 locations, 51 owners, 43
// systems and 8 territories, each in the order the sorted lists keep them
// ("\xFC" is the Windows-1252 u umlaut). The collation must keep these
// orders, and the built-in master data must hold exactly these names.
#include <string>
#include <vector>

// The order ignores case and goes character by character. "BPA Newgate" stands between "Bonn
// Station" and "Brandenburg Border Station", where a plain byte comparison would put the capitals
// of BPA before "Ba". Digits count as text, so "Freeport 10" comes before "Freeport 2". The umlaut
// sorts like u: its name stands before "Luxury Liner Hawaii", though its byte 0xFC is above every
// ASCII letter. That literal is split in two because b, e and c are hex digits and would otherwise
// be read as part of the \xFC escape.
inline const std::vector<std::string> builtInLocations = {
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
// The capitals test the case rule here as well: "ALG" stands between "Ageira" and "Alliance", and
// "DSE" follows "Dragons". A name that is the start of another goes first, as "Kruger" does before
// "Kruger Minerals". The slash sorts before letters, which puts "N/A" ahead of "Naval Forces".
inline const std::vector<std::string> builtInOwners = {
    "Ageira", "ALG", "ALG Waste Disposal", "Alliance", "Armed Forces", "BMM", "Bounty Hunter", "Bowex",
    "Bundschuh", "Corsairs", "Cryer", "Dauman Heavy Construction", "Daumann", "Dragons", "DSE", "Gaians",
    "Gateway", "GC", "GMG", "Hackers", "Hessians", "Hogosha", "IC", "IMG", "Interspace", "Junkers", "Kishiro",
    "Kruger", "Kruger Minerals", "Liberty Military", "Liberty Police", "LW8", "Mollys", "N/A", "Naval Forces",
    "Navy", "Oribital Spa & Cruise Lines", "Outcasts", "Planetform", "Police", "Red Hessains",
    "Republican Shipping", "Rheinland Fedral Police", "Rheinland Military", "Rogues", "Samura",
    "Spa and Cruise", "Unioners", "Universal", "Xenos", "Zoners",
};
// Numbers at the end of a name are compared digit by digit, not by value: "Omega11" precedes
// "Omega3", and "Omega41" precedes "Omega5". A sort that understood numbers would break this list.
inline const std::vector<std::string> builtInSystems = {
    "Bering", "California", "Cambridge", "Chugoku", "Colorado", "Cortez", "Dresden", "Dublin", "Edinburgh",
    "Frankfurt", "Galileo", "Hamburg", "Hokkaido", "Honshu", "Hudson", "Kepler", "Kyushu", "Leeds",
    "Magellan", "Manchester", "New Berlin", "New London", "New Tokyo", "New York", "Omega11", "Omega3",
    "Omega41", "Omega5", "Omega7", "Omicron Alpha", "Omicron Beta", "Omicron Gamma", "Omicron Theta",
    "Shikoku", "Sigma13", "Sigma17", "Sigma19", "Stuttgart", "Tau23", "Tau29", "Tau31", "Tau37", "Texas",
};
// Being inline, each of these lists is one object shared by all sources that include the header,
// instead of one copy for each of them.
inline const std::vector<std::string> builtInTerritories = {
    "Border Worlds", "Bretonia", "Edge Worlds", "Hispania", "Independent", "Kusari", "Liberty", "Rheinland",
};
