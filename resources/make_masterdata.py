#!/usr/bin/env python3
"""Writes masterdata.csv, the trade table built into Orvanel.

The output is deterministic (fixed seed, standard library only): run it from
any directory and it rewrites masterdata.csv beside this script. The file is
Windows-1252 text, every line ended by CR LF: a header naming the commodities,
then one line per location with its name, owner, system, territory and ships,
then price and sells flag of each commodity.
"""
import os
import random

SEED = 20240611

CAPTIONS = [
    "Alien Artifacts (270)", "Alien Organisms (100)", "Basic Alloys (40)",
    "Beryllium (120)", "Boron (120)", "Cardamine (750)", "Cobalt (120)",
    "Construction Machinery (100)", "Consumer Goods (60)", "Copper (40)",
    "Diamonds (660)", "Engine Components (225)", "Fertilizers (30)",
    "Food (58)", "Gold (425)", "H Fuel (300)", "High Temp Alloys (80)",
    "Hydrocarbons (40)", "Luxury Consumer Goods (180)", "Luxury Food (160)",
    "Mining Machinery (150)", "Mox Fuel (240)", "Niobium (320)",
    "Optical Chips (80)", "Optronics (210)", "Oxygen (10)", "Pharm (152)",
    "Polymers (60)", "Scrap Metal (5)", "Ship Hull Panels (80)",
    "Sidearms (280)", "Silver (280)", "Super Alloys (120)",
    "Superconductors (100)", "Terraforming Gases (5)", "Toxic Waste (2)",
    "Tradelane Parts (140)", "Water (30)",
]
COMMODITY_NAMES = [c[:c.rindex(" (")] for c in CAPTIONS]
AVERAGES = [int(c[c.rindex("(") + 1:-1]) for c in CAPTIONS]

LOCATIONS = [
    "Aberdeen Border Station", "Ainu Depot", "Akita Border Station",
    "Alcatraz Depot", "Alster Shipyard", "Altona Station",
    "Ames Research Station", "Aomori Station", "Arranmore Base",
    "Atka Research Station", "Baltimore Shipyard", "Barrow Base",
    "Battleship Essex", "Battleship Hood", "Battleship Matsumoto",
    "Battleship Mississippi", "Battleship Missouri", "Battleship Myoko",
    "Battleship Nagumo", "Battleship Norfolk", "Battleship Rio Grande",
    "Battleship Suffolk", "Battleship Westfalen", "Battleship York",
    "Battleship Yukon", "Bautzen Station", "Beaumont Base",
    "Birmingham Station", "Bonn Station", "BPA Newgate",
    "Brandenburg Border Station", "Briesen Mining Facility", "Bruchsal Base",
    "Buffalo Base", "Cadiz Base", "Cali Base", "Cambridge Research Station",
    "Canterbury Station", "Cardiff Mining Facility",
    "Chugoku Gate Construction Site", "Darmstadt Depot", "Dawson Base",
    "Deshima Station", "Detroit Munitions", "Dortmund Station",
    "Douglas Station", "Durham Border Station", "Elbich Mining Facility",
    "Essen Station", "Falkland Base", "Fort Bush", "Freeport 1",
    "Freeport 10", "Freeport 2", "Freeport 4", "Freeport 5", "Freeport 6",
    "Freeport 9", "Freiburg Station", "Freistadt Base", "Freital Base",
    "Fuchu Prison", "Fulda Border Station", "Gas Miner Naha",
    "Gas Miner Ogashawa", "Glasgow Outpost", "Graves Station",
    "Helgoland Station", "Holman Outpost", "Islay Base", "Java Station",
    "Kabukicho Depot", "Kagoshima Depot", "Kansai Research Station",
    "Kensington Shipping Platform", "Kingston Border Station",
    "Konstanz Border Station", "Kreuzberg Depot", "Kyoto Base", "LD-14",
    "Leiden Base", "Leipzig Station", "Leon Base", "Liverpool Border Station",
    "LPI Huntsville", "LPI Sugarland", "L\u00fcbeck Border Station",
    "Luxury Liner Hawaii", "Luxury Liner Shetland", "Mactan Base",
    "Mainz Storage Facility", "Mannheim Station", "Montezuma Base",
    "Nago Station", "Nansei Research Complex", "Narita Outpost",
    "Newark Station", "Nome Base", "Norfolk Shipyard", "Oder Shipyard",
    "Ohashi Border Station", "Osaka Storage Facility", "Ouray Base",
    "Pacifica Base", "Padua Base", "Perth Station", "Pirna Border Station",
    "Planet Baden Baden", "Planet California Minor", "Planet Cambridge",
    "Planet Crete", "Planet Curacao", "Planet Denver", "Planet Hamburg",
    "Planet Harris", "Planet Holstein", "Planet Honshu", "Planet Houston",
    "Planet Junyo", "Planet Kurile", "Planet Kyushu", "Planet Leeds",
    "Planet Los Angeles", "Planet Malta", "Planet Manhattan",
    "Planet New Berlin", "Planet New London", "Planet New Tokyo",
    "Planet Pittsburgh", "Planet Stuttgart", "Pueblo Station",
    "Rochester Base", "Ronneburg Base", "Roppongi Station", "Rugen Station",
    "Ruiz Base", "San Diego Border Station", "Sapporo Station",
    "Sheffield Station", "Shinagawa Station", "Shinjuku Station",
    "Shinkaku Station", "Solarius Station", "Southampton Shipyard",
    "Stokes Mining Station", "Tau-31 Gate Construction Site",
    "Thames Outpost", "The Ring", "Trafalgar Base", "Trenton Outpost",
    "Tripoli Shipyard", "Tsushima Depot", "Ulm Border Station",
    "Vierlande Prison", "Vogtland Base", "Waterloo Station",
    "West Point Military Academy", "Willard Research Station",
    "Yanagi Depot", "Yokohama Shipyard", "Yukawa Shipyard",
]

# The game's base nicknames by system prefix: the name of "<prefix>_NN_base"
# is entry NN-1 of its row.
BASE_NAMES = [
    ("li01", ["Planet Manhattan", "Planet Pittsburgh", "Battleship Missouri",
              "Benford Station", "Ithaca Research Station", "Trenton Outpost",
              "Norfolk Shipyard", "Newark Station",
              "West Point Military Academy", "Detroit Munitions", "Fort Bush",
              "Buffalo Base", "Rochester Base", "Baltimore Shipyard",
              "Battleship Osiris"]),
    ("li02", ["Planet Los Angeles", "Planet California Minor",
              "Battleship Yukon", "Willard Research Station",
              "San Diego Border Station", "Alcatraz Depot"]),
    ("li03", ["Planet Denver", "Battleship Rio Grande", "Ouray Base",
              "Pueblo Station"]),
    ("li04", ["Planet Houston", "LPI Huntsville", "Battleship Mississippi",
              "Beaumont Base", "LPI Sugarland", "Battleship Osiris"]),
    ("li05", ["Prison Station Mitchell"]),
    ("br01", ["Planet New London", "Southampton Shipyard", "Battleship Suffolk",
              "Waterloo Station", "Canterbury Station", "Thames Outpost",
              "Kensington Shipping Platform", "Trafalgar Base"]),
    ("br02", ["BPA Newgate", "Birmingham Station", "Sheffield Station",
              "Liverpool Border Station", "Kingston Border Station"]),
    ("br03", ["Planet Cambridge", "Cambridge Research Station",
              "Battleship Norfolk", "Cardiff Mining Facility"]),
    ("br04", ["Planet Leeds", "Stokes Mining Station", "Battleship York",
              "Glasgow Outpost", "LD-14", "Durham Border Station"]),
    ("br05", ["Battleship Hood", "Mining Station Glorious", "Graves Station",
              "Battleship Essex", "Arranmore Base"]),
    ("br06", ["Luxury Liner Shetland", "Aberdeen Border Station", "Islay Base",
              "Perth Station"]),
    ("ku01", ["Planet New Tokyo", "Narita Outpost", "Yokohama Shipyard",
              "Roppongi Station", "Shinagawa Station", "Shinjuku Station",
              "Kabukicho Depot"]),
    ("ku02", ["Fuchu Prison", "Battleship Myoko", "Deshima Station",
              "Planet Junyo", "Ohashi Border Station"]),
    ("ku03", ["Planet Kyushu", "Tsushima Depot", "Battleship Nagumo",
              "Nansei Research Complex", "Kagoshima Depot"]),
    ("ku04", ["Planet Honshu", "Osaka Storage Facility", "Yukawa Shipyard",
              "Kansai Research Station", "Aomori Station",
              "Akita Border Station"]),
    ("ku05", ["Battleship Matsumoto", "Ainu Depot",
              "Chugoku Gate Construction Site", "Sapporo Station"]),
    ("ku06", ["Kyoto Base"]),
    ("ku07", ["Ryuku Base", "Tekagi's Base"]),
    ("rh01", ["Planet New Berlin", "Oder Shipyard", "The Ring", "Bonn Station",
              "Dortmund Station", "Essen Station",
              "Brandenburg Border Station", "Kreuzberg Depot"]),
    ("rh02", ["Planet Hamburg", "Battleship Westfalen", "Vierlande Prison",
              "Alster Shipyard", "Altona Station", "L\u00fcbeck Border Station",
              "Battleship Osiris"]),
    ("rh03", ["Planet Stuttgart", "Planet Baden Baden", "Freiburg Station",
              "Ulm Border Station", "Konstanz Border Station",
              "Darmstadt Depot"]),
    ("rh04", ["Planet Holstein", "Mainz Storage Facility", "Mannheim Station",
              "Fulda Border Station", "Bruchsal Base"]),
    ("rh05", ["Leipzig Station", "Bautzen Station", "Pirna Border Station",
              "Vogtland Base"]),
    ("iw01", ["Pacifica Base", "Freeport 2"]),
    ("iw02", ["Barrow Base", "Dawson Base", "Battleship Osiris"]),
    ("iw03", ["Freeport 4", "Mactan Base"]),
    ("iw04", ["Planet Curacao", "Montezuma Base"]),
    ("iw05", ["Ames Research Station", "Nome Base"]),
    ("iw06", ["Leiden Base", "Padua Base"]),
    ("bw01", ["Planet Sprague", "Freeport 1", "Rugen Station",
              "Douglas Station", "Baxter Research Station"]),
    ("bw02", ["Cadiz Base", "Ronneburg Base"]),
    ("bw03", ["Freistadt Base", "Briesen Mining Facility",
              "Elbich Mining Facility"]),
    ("bw04", ["Solarius Station", "Freital Base"]),
    ("bw05", ["Gas Miner Naha", "Helgoland Station", "Yanagi Depot"]),
    ("bw06", ["Planet Kurile", "Atka Research Station"]),
    ("bw07", ["Luxury Liner Hawaii", "Gas Miner Ogashawa"]),
    ("bw08", ["Cali Base", "Tau-31 Gate Construction Site", "Java Station"]),
    ("bw09", ["Nago Station", "Shinkaku Station", "Freeport 6"]),
    ("bw10", ["Planet Harris", "Holman Outpost"]),
    ("ew01", ["Freeport 10", "Falkland Base"]),
    ("ew02", ["Ruiz Base"]),
    ("ew03", ["Leon Base", "Freeport 5"]),
    ("ew04", ["Freeport 9"]),
    ("hi01", ["Planet Malta"]),
    ("hi02", ["Planet Crete", "Tripoli Shipyard"]),
    ("st01", ["Planet Toledo", "Battleship Osiris"]),
    ("st02", ["Battleship Osiris"]),
    ("st03b", ["Battleship Osiris"]),
    ("ew06", ["Planet Primus", "Planet Gammu"]),
]

TERRITORY_OF_LETTERS = {
    "li": "Liberty", "br": "Bretonia", "ku": "Kusari", "rh": "Rheinland",
    "iw": "Independent", "bw": "Border Worlds", "ew": "Edge Worlds",
    "hi": "Hispania",
}

SYSTEM_OF_PREFIX = {
    "li01": "New York", "li02": "California", "li03": "Colorado",
    "li04": "Texas",
    "br01": "New London", "br02": "Manchester", "br03": "Cambridge",
    "br04": "Leeds", "br05": "Dublin", "br06": "Edinburgh",
    "ku01": "New Tokyo", "ku02": "Shikoku", "ku03": "Kyushu",
    "ku04": "Honshu", "ku05": "Chugoku", "ku06": "Hokkaido",
    "rh01": "New Berlin", "rh02": "Hamburg", "rh03": "Stuttgart",
    "rh04": "Frankfurt", "rh05": "Dresden",
    "iw01": "Magellan", "iw02": "Cortez", "iw03": "Bering", "iw04": "Hudson",
    "iw05": "Kepler", "iw06": "Galileo",
    "bw01": "Sigma13", "bw02": "Sigma17", "bw03": "Sigma19", "bw04": "Omega7",
    "bw05": "Tau23", "bw06": "Tau29", "bw07": "Tau37", "bw08": "Tau31",
    "bw09": "Omega41", "bw10": "Omega11",
    "ew01": "Omicron Alpha", "ew02": "Omicron Beta", "ew03": "Omicron Gamma",
    "ew04": "Omicron Theta",
    "hi01": "Omega3", "hi02": "Omega5",
}

OWNERS = {
    "Ageira": ["Detroit Munitions"],
    "ALG": ["Solarius Station"],
    "ALG Waste Disposal": ["Nago Station"],
    "Alliance": ["Leiden Base"],
    "Armed Forces": ["Battleship Essex", "Battleship Hood", "Battleship Norfolk",
                     "Battleship Suffolk", "Battleship York",
                     "Southampton Shipyard"],
    "BMM": ["Cardiff Mining Facility", "Sheffield Station",
            "Stokes Mining Station"],
    "Bounty Hunter": ["Douglas Station", "Graves Station"],
    "Bowex": ["Canterbury Station", "Kensington Shipping Platform",
              "Perth Station"],
    "Bundschuh": ["Bruchsal Base", "Freistadt Base"],
    "Corsairs": ["Falkland Base", "Leon Base", "Planet Crete",
                 "Tripoli Shipyard"],
    "Cryer": ["Cambridge Research Station", "Pueblo Station"],
    "Dauman Heavy Construction": ["Tau-31 Gate Construction Site", "The Ring"],
    "Daumann": ["Alster Shipyard", "Oder Shipyard"],
    "Dragons": ["Kyoto Base"],
    "DSE": ["Baltimore Shipyard"],
    "Gaians": ["Padua Base"],
    "Gateway": ["Birmingham Station"],
    "GC": ["Chugoku Gate Construction Site"],
    "GMG": ["Gas Miner Naha", "Gas Miner Ogashawa", "Rugen Station"],
    "Hackers": ["Java Station"],
    "Hessians": ["Cadiz Base", "Freital Base", "Montezuma Base"],
    "Hogosha": ["Ainu Depot", "Cali Base", "Nansei Research Complex"],
    "IC": ["Ames Research Station", "Atka Research Station",
           "Willard Research Station"],
    "IMG": ["Shinkaku Station"],
    "Interspace": ["Newark Station"],
    "Junkers": ["Barrow Base", "Buffalo Base", "Glasgow Outpost"],
    "Kishiro": ["Helgoland Station", "Kabukicho Depot",
                "Kansai Research Station", "Osaka Storage Facility",
                "Roppongi Station", "Yanagi Depot"],
    "Kruger": ["Dortmund Station", "Elbich Mining Facility",
               "Mainz Storage Facility"],
    "Kruger Minerals": ["Bautzen Station", "Briesen Mining Facility"],
    "Liberty Military": ["Battleship Mississippi", "Battleship Missouri",
                         "Battleship Rio Grande", "Battleship Yukon",
                         "Norfolk Shipyard", "West Point Military Academy"],
    "Liberty Police": ["LPI Huntsville", "LPI Sugarland", "Planet California Minor",
                       "Planet Denver", "Planet Houston", "Planet Los Angeles",
                       "Planet Manhattan", "Planet Pittsburgh",
                       "San Diego Border Station", "Trenton Outpost"],
    "LW8": ["LD-14"],
    "Mollys": ["Arranmore Base", "Islay Base", "Trafalgar Base"],
    "N/A": ["Planet Harris"],
    "Naval Forces": ["Akita Border Station", "Battleship Matsumoto",
                     "Battleship Myoko", "Battleship Nagumo",
                     "Ohashi Border Station"],
    "Navy": ["Alcatraz Depot", "Fort Bush"],
    "Oribital Spa & Cruise Lines": ["Luxury Liner Hawaii"],
    "Outcasts": ["Holman Outpost", "Mactan Base", "Planet Malta", "Ruiz Base"],
    "Planetform": ["Planet Kurile"],
    "Police": ["Aberdeen Border Station", "Aomori Station", "BPA Newgate",
               "Durham Border Station", "Fuchu Prison", "Kingston Border Station",
               "Liverpool Border Station", "Narita Outpost", "Planet Cambridge",
               "Planet Honshu", "Planet Junyo", "Planet Kyushu", "Planet Leeds",
               "Planet New London", "Planet New Tokyo", "Sapporo Station",
               "Shinjuku Station", "Thames Outpost", "Waterloo Station"],
    "Red Hessains": ["Vogtland Base"],
    "Republican Shipping": ["Altona Station", "Darmstadt Depot",
                            "Essen Station"],
    "Rheinland Fedral Police": ["Bonn Station", "Brandenburg Border Station",
                                "Fulda Border Station",
                                "Konstanz Border Station",
                                "L\u00fcbeck Border Station",
                                "Pirna Border Station", "Planet Baden Baden",
                                "Planet Hamburg", "Planet Holstein",
                                "Planet New Berlin", "Planet Stuttgart"],
    "Rheinland Military": ["Battleship Westfalen", "Freiburg Station",
                           "Leipzig Station", "Mannheim Station",
                           "Ulm Border Station", "Vierlande Prison"],
    "Rogues": ["Beaumont Base", "Dawson Base", "Rochester Base"],
    "Samura": ["Deshima Station", "Kagoshima Depot", "Shinagawa Station",
               "Tsushima Depot", "Yokohama Shipyard", "Yukawa Shipyard"],
    "Spa and Cruise": ["Luxury Liner Shetland"],
    "Unioners": ["Kreuzberg Depot", "Ronneburg Base"],
    "Universal": ["Planet Curacao"],
    "Xenos": ["Ouray Base"],
    "Zoners": ["Freeport 1", "Freeport 10", "Freeport 2", "Freeport 4",
               "Freeport 5", "Freeport 6", "Freeport 9", "Nome Base",
               "Pacifica Base"],
}

# Where ships are sold; every other location sells "None".
SHIPS = {
    "Planet Manhattan": "Kestrel:Bison:Lancer",
    "Planet Los Angeles": "Kestrel:Bison:Lancer",
    "Planet Pittsburgh": "Kestrel:Bison",
    "Planet Houston": "Kestrel:Bison",
    "Planet California Minor": "Bison",
    "Planet Denver": "Kestrel:Bison",
    "Norfolk Shipyard": "Lancer:Halberd",
    "Baltimore Shipyard": "Lancer:Halberd",
    "Rochester Base": "Jackal:Mule",
    "Buffalo Base": "Jackal:Mule",
    "Planet New London": "Cavalier:Clydesdale:Piranha",
    "Planet Cambridge": "Cavalier:Clydesdale:Piranha",
    "Planet Leeds": "Clydesdale:Piranha",
    "Southampton Shipyard": "Cavalier:Partisan",
    "Trafalgar Base": "Coracle:Jackal",
    "Planet New Tokyo": "Tanuki:Ronin:Katana",
    "Planet Honshu": "Tanuki:Ronin:Katana",
    "Planet Kyushu": "Tanuki:Ronin",
    "Planet Junyo": "Tanuki:Ronin",
    "Yokohama Shipyard": "Katana:Naginata",
    "Yukawa Shipyard": "Katana:Naginata",
    "Kyoto Base": "Kitsune:Tengu",
    "Planet New Berlin": "Griffon:Caribou:Falchion",
    "Planet Stuttgart": "Griffon:Caribou:Falchion",
    "Planet Hamburg": "Griffon:Caribou",
    "Planet Baden Baden": "Griffon:Caribou",
    "Planet Holstein": "Griffon:Caribou",
    "Oder Shipyard": "Falchion:Wyvern",
    "Alster Shipyard": "Falchion:Wyvern",
    "Bruchsal Base": "Lynx:Mule",
    "Freeport 1": "Heron:Mule",
    "Freeport 4": "Heron:Mule",
    "Pacifica Base": "Heron:Mule",
    "Freeport 2": "Heron",
    "Freeport 6": "Heron",
    "Freeport 5": "Osprey:Heron",
    "Freeport 10": "Osprey:Heron",
    "Freeport 9": "Osprey",
    "Padua Base": "Mantis:Heron",
    "Montezuma Base": "Lynx:Ocelot",
    "Freistadt Base": "Lynx:Mule",
    "Planet Curacao": "Heron:Bison",
    "Planet Kurile": "Tanuki:Heron",
    "Planet Harris": "Heron:Mule",
    "Cadiz Base": "Marlin:Stingray",
    "Planet Malta": "Marlin:Stingray",
    "Planet Crete": "Marlin:Stingray",
    "Leon Base": "Marlin:Stingray:Sunfish",
    "Tripoli Shipyard": "Stingray:Sunfish",
    "Ruiz Base": "Marlin",
    "Falkland Base": "Stingray",
}

FIXED_ROWS = {
    0: "Aberdeen Border Station,Police,Edinburgh,Bretonia,None,270,,100,,40,,"
       "120,,120,,750,,120,,100,,60,,40,,660,,225,,30,,60,,425,,383,Y,80,,40,,"
       "180,,160,,150,,119,,320,,80,,210,,34,Y,79,,60,,5,,80,,419,,280,,120,,"
       "100,,5,,2,,140,,17,Y,",
    109: "Planet Cambridge,Police,Cambridge,Bretonia,"
         "Cavalier:Clydesdale:Piranha,270,,100,,99,,59,,120,,750,,120,,459,,"
         "191,Y,40,,879,Y,1275,Y,150,Y,29,Y,543,Y,389,Y,679,Y,80,Y,809,,160,Y,"
         "150,,240,,320,,415,,1329,,4,Y,176,Y,180,Y,5,,80,,419,,280,,120,,100,,"
         "5,,2,,140,,14,Y,",
}

# What each kind of location tends to sell, and how many commodities.
KIND_GOODS = {
    "planet": (6, 14, ["Consumer Goods", "Food", "Luxury Food",
                       "Luxury Consumer Goods", "Pharm", "Water", "Oxygen",
                       "Fertilizers", "Polymers", "Optronics",
                       "Engine Components", "Construction Machinery",
                       "H Fuel", "Ship Hull Panels"]),
    "battleship": (1, 4, ["H Fuel", "Food", "Water", "Oxygen", "Sidearms",
                          "Engine Components"]),
    "shipyard": (3, 6, ["Ship Hull Panels", "Engine Components",
                        "Super Alloys", "High Temp Alloys", "Basic Alloys",
                        "Superconductors"]),
    "mining": (2, 5, ["Beryllium", "Boron", "Cobalt", "Copper", "Niobium",
                      "Gold", "Silver", "Diamonds", "Basic Alloys",
                      "Scrap Metal"]),
    "research": (2, 5, ["Alien Artifacts", "Alien Organisms", "Optical Chips",
                        "Superconductors", "Pharm", "Optronics"]),
    "depot": (4, 8, ["Consumer Goods", "Food", "Construction Machinery",
                     "Mining Machinery", "Polymers", "Tradelane Parts",
                     "Toxic Waste", "Basic Alloys"]),
    "base": (3, 7, ["Cardamine", "Sidearms", "Mox Fuel", "Scrap Metal",
                    "Luxury Food", "Alien Artifacts", "H Fuel", "Food",
                    "Gold"]),
    "freeport": (4, 8, ["Water", "Oxygen", "Food", "H Fuel", "Mox Fuel",
                        "Scrap Metal", "Terraforming Gases", "Hydrocarbons"]),
    "gas miner": (1, 3, ["H Fuel", "Terraforming Gases", "Oxygen",
                         "Hydrocarbons"]),
    "construction": (2, 4, ["Tradelane Parts", "Construction Machinery",
                            "Super Alloys"]),
    "prison": (1, 3, ["Toxic Waste", "Scrap Metal", "Food"]),
    "liner": (2, 4, ["Luxury Food", "Luxury Consumer Goods", "Pharm"]),
    "station": (3, 7, ["Food", "Water", "Oxygen", "H Fuel", "Consumer Goods",
                       "Optronics", "Polymers", "Mining Machinery",
                       "Optical Chips"]),
}

TOTAL_SELLS = 829
SELLS_PER_LOCATION = (1, 20)
SELLERS_PER_COMMODITY = (5, 99)
PRICE_RANGE = (1, 2000)
PROFITABLE_RUNS = (20000, 99999)

# Price shape: a seller mostly undercuts the average; a location that does not
# sell a commodity mostly pays the average, some pay dear and some pay little.
SELLER_BELOW_AVERAGE = 0.6
NON_SELLER_DEAR = 0.08
NON_SELLER_CHEAP = 0.4


def kind_of(name):
    checks = [("Planet ", "planet"), ("Battleship ", "battleship"),
              ("Shipyard", "shipyard"), ("Mining", "mining"),
              ("Research", "research"), ("Depot", "depot"),
              ("Storage", "depot"), ("Shipping", "depot"),
              ("Freeport", "freeport"), ("Gas Miner", "gas miner"),
              ("Construction", "construction"), ("Prison", "prison"),
              ("Luxury Liner", "liner"), ("Base", "base")]
    for needle, kind in checks:
        if needle in name:
            return kind
    return "station"


def base_prefix_of_locations():
    prefix = {}
    for key_prefix, names in BASE_NAMES:
        for name in names:
            if name in LOCATIONS:
                assert name not in prefix, name
                prefix[name] = key_prefix
    assert len(prefix) == len(LOCATIONS)
    return prefix


def owner_of_locations():
    owner = {}
    for faction, names in OWNERS.items():
        for name in names:
            assert name in LOCATIONS and name not in owner, name
            owner[name] = faction
    assert len(owner) == len(LOCATIONS)
    return owner


def split_fixed_row(line):
    fields = line.split(",")
    assert len(fields) == 82 and fields[81] == ""
    prices = [int(fields[5 + 2 * c]) for c in range(38)]
    sells = [fields[6 + 2 * c] == "Y" for c in range(38)]
    return fields[:5], prices, sells


class Generator:
    def __init__(self):
        self.rng = random.Random(SEED)

    def uniform(self, low, high):
        return low + (high - low) * self.rng.random()

    def below(self, n):
        return int(self.rng.random() * n)

    def sells_counts(self, free_rows, fixed_total):
        counts = {}
        for row in free_rows:
            low, high, _ = KIND_GOODS[kind_of(LOCATIONS[row])]
            counts[row] = low + self.below(high - low + 1)
        target = TOTAL_SELLS - fixed_total
        while sum(counts.values()) != target:
            row = free_rows[self.below(len(free_rows))]
            step = 1 if sum(counts.values()) < target else -1
            if SELLS_PER_LOCATION[0] <= counts[row] + step <= SELLS_PER_LOCATION[1]:
                counts[row] += step
        return counts

    def choose_goods(self, row, count):
        favoured = set(KIND_GOODS[kind_of(LOCATIONS[row])][2])
        weights = [9.0 if name in favoured else 1.0 for name in COMMODITY_NAMES]
        chosen = []
        for _ in range(count):
            pick = self.uniform(0, sum(weights))
            c = 0
            while pick >= weights[c] and c < 37:
                pick -= weights[c]
                c += 1
            chosen.append(c)
            weights[c] = 0.0
        return chosen

    def spread_sellers(self, sells, free_rows):
        """Moves flags from the most sold commodities to the least sold until
        every commodity has enough sellers."""
        def sellers(c):
            return [r for r in range(len(LOCATIONS)) if sells[r][c]]
        while True:
            counts = [len(sellers(c)) for c in range(38)]
            poor = min(range(38), key=lambda c: counts[c])
            if counts[poor] >= SELLERS_PER_COMMODITY[0]:
                return
            rich = max(range(38), key=lambda c: counts[c])
            movable = [r for r in sellers(rich) if r in free_rows and not sells[r][poor]]
            row = movable[self.below(len(movable))]
            sells[row][rich] = False
            sells[row][poor] = True

    def price(self, average, sold):
        draw = self.rng.random()
        if sold:
            factor = (self.uniform(0.5, 0.95) if draw < SELLER_BELOW_AVERAGE
                      else self.uniform(1.0, 1.3))
        elif draw < NON_SELLER_DEAR:
            factor = self.uniform(1.15, 2.2)
        elif draw < NON_SELLER_DEAR + NON_SELLER_CHEAP:
            factor = self.uniform(0.3, 0.6)
        else:
            factor = 1.0
        return min(PRICE_RANGE[1], max(PRICE_RANGE[0], round(average * factor)))

    def rows(self):
        fixed = {row: split_fixed_row(line) for row, line in FIXED_ROWS.items()}
        free_rows = [r for r in range(len(LOCATIONS)) if r not in fixed]
        counts = self.sells_counts(free_rows, sum(sum(f[2]) for f in fixed.values()))
        sells = [[False] * 38 for _ in LOCATIONS]
        for row, (_, _, flags) in fixed.items():
            sells[row] = list(flags)
        for row in free_rows:
            for c in self.choose_goods(row, counts[row]):
                sells[row][c] = True
        self.spread_sellers(sells, free_rows)

        prefix = base_prefix_of_locations()
        owner = owner_of_locations()
        rows = []
        for row, name in enumerate(LOCATIONS):
            key = prefix[name]
            names = [name, owner[name], SYSTEM_OF_PREFIX[key],
                     TERRITORY_OF_LETTERS[key[:2]], SHIPS.get(name, "None")]
            if row in fixed:
                assert names == fixed[row][0], names
                prices = fixed[row][1]
            else:
                prices = [self.price(AVERAGES[c], sells[row][c]) for c in range(38)]
            rows.append((names, prices, sells[row]))
        return rows


def format_lines(rows):
    header = "Locations,Owned By,System,Territory,Ships Sold," + "".join(
        caption + ",Sells," for caption in CAPTIONS)
    lines = [header]
    for names, prices, sells in rows:
        lines.append("".join(n + "," for n in names) + "".join(
            "%d,%s," % (p, "Y" if s else "") for p, s in zip(prices, sells)))
    return lines


def profitable_runs(rows):
    runs = 0
    for c in range(38):
        column = [prices[c] for _, prices, _ in rows]
        for _, prices, sells in rows:
            if sells[c]:
                runs += sum(1 for p in column if p > prices[c])
    return runs


def check(rows, lines):
    assert len(lines) == 162
    assert [names[0] for names, _, _ in rows] == LOCATIONS
    for row, line in FIXED_ROWS.items():
        assert lines[row + 1] == line
    assert all(len(line.split(",")) == 82 for line in lines)
    owners = {names[1] for names, _, _ in rows}
    assert owners == set(OWNERS) and len(owners) == 51
    assert len({names[2] for names, _, _ in rows}) == 43
    territories = [names[3] for names, _, _ in rows]
    assert {t: territories.count(t) for t in set(territories)} == {
        "Border Worlds": 25, "Bretonia": 31, "Edge Worlds": 6, "Hispania": 3,
        "Independent": 12, "Kusari": 28, "Liberty": 27, "Rheinland": 29}
    ships = [names[4] for names, _, _ in rows]
    assert ships.count("None") == 110 and len(set(ships)) == 31
    assert all(PRICE_RANGE[0] <= p <= PRICE_RANGE[1]
               for _, prices, _ in rows for p in prices)
    per_location = [sum(sells) for _, _, sells in rows]
    assert sum(per_location) == TOTAL_SELLS
    assert all(SELLS_PER_LOCATION[0] <= n <= SELLS_PER_LOCATION[1] for n in per_location)
    per_commodity = [sum(sells[c] for _, _, sells in rows) for c in range(38)]
    assert all(SELLERS_PER_COMMODITY[0] <= n <= SELLERS_PER_COMMODITY[1]
               for n in per_commodity), per_commodity
    runs = profitable_runs(rows)
    assert PROFITABLE_RUNS[0] <= runs <= PROFITABLE_RUNS[1], runs
    return runs, per_location, per_commodity


def main():
    rows = Generator().rows()
    lines = format_lines(rows)
    runs, per_location, per_commodity = check(rows, lines)
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    assert all(b < 0x80 or b == 0xFC for b in data)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "masterdata.csv")
    with open(path, "wb") as out:
        out.write(data)
    print("wrote %s: %d profitable runs; sells per location %d..%d, "
          "sellers per commodity %d..%d"
          % (path, runs, min(per_location), max(per_location),
             min(per_commodity), max(per_commodity)))


if __name__ == "__main__":
    main()
