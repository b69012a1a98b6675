#include "gameimport/ImportCommand.h"

#include "gameimport/CommodityPrices.h"
#include "gameimport/GoodsFile.h"
#include "gameimport/MarketFile.h"
#include "platform/Dialogs.h"

#include <utility>

void ReadfromINIs(TradeTable& table, char decimalSeparator)
{
    dialogs().message("This may take some time.  Please wait.");

    // A failed step must not leave a half-reset table that could be exported.
    TradeTable work = table;
    ReadGoodsFile(work);
    SplitCommodityPrices(work);
    ReadMarketFile(work, decimalSeparator);
    ConvertCommodityNames(work);

    table.Commodities = std::move(work.Commodities);
    table.CommodPrices = std::move(work.CommodPrices);
    table.Temporary = std::move(work.Temporary);
    table.Temporary2 = std::move(work.Temporary2);
    table.PriceTable = work.PriceTable;
    table.SellsTable = work.SellsTable;

    dialogs().message("Complete.");
}
