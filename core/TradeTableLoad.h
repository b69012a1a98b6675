#pragma once
// The load of the trade table at start-up, the work of the main window's
// create handler: ORV.Dat in place of the built-in master data when the user
// has one, then the name lists, both tables and the Data lines read from it,
// and the text dumps when the command line asks for them.
#include "core/TradeTable.h"

#include <QStringList>
#include <functional>

// Clears DataChanged; when ORV.Dat exists, its lines replace the built-in
// ones and externalDataLoaded runs (the main window marks its caption), all
// before CreateDataFiles reads them. Stops at the first error, keeping what
// was done before it: a caption already marked stays marked.
void loadTradeTable(TradeTable& table, const QStringList& arguments,
                    const std::function<void()>& externalDataLoaded);

// The master data reader, then the dumps when arguments[1] is "makefiles".
void CreateDataFiles(TradeTable& table, const QStringList& arguments);
