#pragma once
// Trade tables and game files for the import tests.
#include "core/TradeTable.h"

#include <QString>
#include <string>
#include <vector>

// Commodity indices of the built-in data used by the market tests.
constexpr int Food = 13;
constexpr int Gold = 14;
constexpr int Silver = 31;
constexpr int Water = 37;

// Location indices of the built-in data.
constexpr int AberdeenBorderStation = 0;
constexpr int LuebeckBorderStation = 86;
constexpr int PlanetManhattan = 124;
constexpr int YukawaShipyard = 160;

// The built-in master data, loaded.
TradeTable loadedTable();
// The built-in master data after the split step: names without prices,
// every price at its base price, nothing sold.
TradeTable splitTable();

struct GoodsRecord {
    std::string nickname;
    std::string price;
};

// The 38 built-in commodities as game nicknames ("h_fuel") with their
// built-in average prices.
std::vector<GoodsRecord> builtInGoods();

// A goods file of lineCount lines (each ended by CR LF) holding the records
// at the places the game writes them; every other line is filler.
std::string goodsFileText(const std::vector<GoodsRecord>& records, int lineCount = 615,
                          const std::string& firstLine = "[Good]");

// Writes a file into the working directory.
void writeWorkFile(const QString& name, const std::string& bytes);
// Copies a fixture of tests/fixtures/gameimport into the working directory.
void copyFixture(const QString& fixture, const QString& name);

struct CellChange {
    int location;
    int commodity;
    int32_t price;
    char flag;
};

// Fails unless after differs from before in exactly the given cells.
void expectOnlyChanges(const TradeTable& before, const TradeTable& after,
                       const std::vector<CellChange>& changes);
