#include "gameimport/ImportCommand.h"

#include "gameimport/CommodityPrices.h"
#include "gameimport/GameFileLookup.h"
#include "gameimport/GoodsFile.h"
#include "gameimport/MarketFile.h"
#include "platform/base/Dialogs.h"

#include <QDir>
#include <utility>

void ReadfromINIs(TradeTable& table, char decimalSeparator)
{
    // Without both files the steps would only reset every price to its base
    // price and leave nothing sold.
    requireGameFiles({GoodsFileName, MarketFileName});
    dialogs().message("This may take some time.  Please wait.");

    // A failed or refused step must not leave a half-reset table that could
    // be exported, nor a "Commodities.txt" that disagrees with the table.
    TradeTable work = table;
    if (!ReadGoodsFile(work))
        return;
    const StringList goodsCaptions = work.Commodities;
    SplitCommodityPrices(work);
    if (!ReadMarketFile(work, decimalSeparator))
        return;
    ConvertCommodityNames(work);
    goodsCaptions.saveToFile(QDir::current().absoluteFilePath(QStringLiteral("Commodities.txt")));

    table.Commodities = std::move(work.Commodities);
    table.CommodPrices = std::move(work.CommodPrices);
    table.Temporary = std::move(work.Temporary);
    table.Temporary2 = std::move(work.Temporary2);
    table.PriceTable = work.PriceTable;
    table.SellsTable = work.SellsTable;

    dialogs().message("Complete.");
}
