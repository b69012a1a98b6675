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

// A value the file format can store: a comma, CR or LF would split it, and
// a NUL would end the text when the file is read back.
bool storableValue(std::string_view value);

// The reader: fills the name lists and both tables from MasterDataFile and
// builds the Data lines. Stops at the first fault, keeping what it had read:
// ListIndexError for a missing line or field, ConvertError for a bad price,
// PlatformError for a location line that does not sort after the one before.
void readMasterData(TradeTable& table);

// The writer: rebuilds MasterDataFile from the lists and tables. Changes
// nothing when it refuses: ListIndexError when a list is too short,
// PlatformError when a value holds a character the format cannot store.
void buildMasterDataFile(TradeTable& table);
