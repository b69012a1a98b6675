#pragma once
// "Read from INIs": rebuilds the commodity captions, every price and every
// sells flag from the game's goods and market files in the working directory.
#include "core/TradeTable.h"
#include "platform/Convert.h"

// Runs the goods step, the split step, the market step and the name rebuild
// on a copy of the table and takes the result over only when all of them
// succeed: an error leaves the table as it was and propagates. A missing or
// compressed game file is no error. DataChanged is left alone.
void ReadfromINIs(TradeTable& table, char decimalSeparator = localeDecimalSeparator());
