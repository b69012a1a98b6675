#include "core/TradeTable.h"

#include "core/MasterData.h"

TradeTable::TradeTable()
{
    MasterDataFile.setText(builtInMasterData());
    // Only the names are known before the load; they are the first field of
    // each location line. The built-in data always has all 161 lines.
    for (int line = 1; line <= LocationCount && line < MasterDataFile.count(); ++line) {
        const std::string& text = MasterDataFile[line];
        Locations.add(text.substr(0, text.find(',')));
    }
}
