/*
 * Turns fixed line positions of the goods file into sorted captions such as "name (100)": the
 * lines load into Temporary2, two per record are cut to their values, and the joined text goes
 * into Commodities.
 */
#include "gameimport/GoodsFile.h"

#include "gameimport/GameFileLookup.h"
#include "platform/base/StringUtils.h"

namespace {

constexpr int FirstNicknameLine = 55;
constexpr int PriceLineOffset = 4;
constexpr int RecordLines = 15;

} // namespace

void StripGoodsPrefixes(std::string& nicknameLine, std::string& priceLine)
{
    const auto length = [](const std::string& s) { return static_cast<long long>(s.size()); };
    // The length is signed, so a line under 21 characters gives a negative count, not a huge one.
    nicknameLine = Right(nicknameLine, length(nicknameLine) - 21);
    priceLine = Right(priceLine, length(priceLine) - 8);
}

bool ReadGoodsFile(TradeTable& table)
{
    if (!loadGameFile(GoodsFileName, "Goods.Ini is Compressed.  Please decompress and try again.", table.Temporary2))
        return false;

    // Cleared only once the load has succeeded.
    table.Commodities.clear();
    table.Commodities.setSorted(true);
    for (int i = 0; i < CommodityCount; ++i) {
        // Indexes count from 0: record 0 reads 55 and 59, record 2 reads 85 and 89.
        const int nicknameLine = FirstNicknameLine + RecordLines * i;
        std::string nickname = table.Temporary2[nicknameLine];
        std::string price = table.Temporary2[nicknameLine + PriceLineOffset];
        StripGoodsPrefixes(nickname, price);
        table.Commodities.add(nickname + " (" + price + ")");
    }
    table.Commodities.setSorted(false);
    return true;
}
