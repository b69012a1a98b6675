#pragma once
// ORV.Dat in the working directory: the master data the user exported. When
// it is there it replaces the built-in master data at start-up.
#include "core/TradeTable.h"

#include <QString>

inline const QString externalDataFileName = QStringLiteral("ORV.Dat");

// True when a regular file of that name exists (a directory does not count).
bool externalDataFileExists();

// Replaces every line of MasterDataFile by the lines of ORV.Dat; FileError
// naming the full path when it cannot be read, leaving MasterDataFile as it was.
void loadExternalDataFile(TradeTable& table);

// Writes MasterDataFile to ORV.Dat, every line ended by CR LF. The old file
// is replaced only once the new one is complete; FileError when that fails.
void writeExternalDataFile(const TradeTable& table);
