#pragma once
// The master data file: a header naming the commodities, then one
// comma-separated line per location (name, owner, system, territory, ships,
// then price and sells flag of each commodity). Built in, or ORV.Dat.
#include "core/TradeTable.h"

#include <QString>
#include <string>
#include <string_view>

// The built-in master data, Windows-1252 bytes with CR LF line ends.
const std::string& builtInMasterData();

// Splits line at separator into fields (no quoting, no trimming; k
// separators give k+1 fields).
void SplitString(std::string_view line, char separator, StringList& fields);

// The reader: fills the name lists and both tables from MasterDataFile and
// builds the Data lines. Stops at the first fault with ListIndexError or
// ConvertError, keeping what it had read.
void readMasterData(TradeTable& table);

// The writer: rebuilds MasterDataFile from the lists and tables. Stops with
// ListIndexError before changing anything when a list is too short.
void buildMasterDataFile(TradeTable& table);
