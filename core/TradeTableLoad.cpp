/*
 * Chooses the source of the master data, then has it parsed. The reader takes whatever
 * MasterDataFile holds, so the user's lines must be in place before CreateDataFiles runs.
 */
#include "core/TradeTableLoad.h"

#include "core/Dumps.h"
#include "core/ExternalDataFile.h"
#include "core/MasterData.h"

void loadTradeTable(TradeTable& table, const QStringList& arguments,
                    const std::function<void()>& externalDataLoaded)
{
    table.DataChanged = false;
    if (externalDataFileExists()) {
        loadExternalDataFile(table);
        externalDataLoaded();
    }
    CreateDataFiles(table, arguments);
}

void CreateDataFiles(TradeTable& table, const QStringList& arguments)
{
    readMasterData(table);
    if (wantsDumps(arguments))
        writeDumps(table);
}
