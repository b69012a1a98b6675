#pragma once
// The text dumps of the "makefiles" switch: the name lists and the Data lines,
// one entry per line, in files of the working directory.
#include "core/TradeTable.h"

#include <QStringList>

// True when the first argument after the program's name is "makefiles",
// ASCII letter case ignored.
bool wantsDumps(const QStringList& arguments);

// Writes the ten dump files in a fixed order, replacing old ones; stops with
// FileError at the first that cannot be written.
void writeDumps(const TradeTable& table);
