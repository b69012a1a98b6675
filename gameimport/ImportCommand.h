#pragma once
// "Read from INIs": rebuilds the commodity captions, every price and every
// sells flag from the game's goods and market files in the working directory.
#include "core/TradeTable.h"
#include "platform/base/Convert.h"

// Needs both game files: PlatformError naming the missing ones, before
// anything is shown or changed. Then runs the goods step, the split step, the
// market step and the name rebuild on a copy of the table; when all of them
// succeed it writes the goods file's captions to "Commodities.txt" and takes
// the result over. An error leaves the table as it was and propagates; a
// compressed game file is told to the user and ends the import the same way,
// without "Complete.". DataChanged is left alone.
void ReadfromINIs(TradeTable& table, char decimalSeparator = localeDecimalSeparator());
