#include "gameimport/MarketFile.h"

#include "core/MasterData.h"
#include "gameimport/BaseNameTable.h"
#include "gameimport/GameFileLookup.h"
#include "platform/base/Convert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Errors.h"
#include "platform/base/StringUtils.h"

#include <cmath>
#include <cstdint>

namespace {

// A line's text after its first count characters.
std::string withoutFirst(const std::string& s, long long count)
{
    return Right(s, static_cast<long long>(s.size()) - count);
}

bool isBaseLine(const std::string& line)
{
    return sameIgnoringAsciiCase(Left(line, 4), "base");
}

bool isMarketLine(const StringList& fields)
{
    return sameIgnoringAsciiCase(Left(fields[0], 10), "marketgood");
}

// One market line of a mapped base; its fields are in table.Temporary.
void applyMarketLine(TradeTable& table, int32_t location, char decimalSeparator)
{
    const StringList& fields = table.Temporary;
    const int32_t commodity = FindCommodityIndex(table, withoutFirst(fields[0], 23));
    if (commodity < 0)
        return;
    table.SellsTable[location][commodity] = StrToInt(fields[3]) > 0 ? 'Y' : '\0';
    const double factor = StrToFloat(fields[6], decimalSeparator);
    const double basePrice = StrToFloat(table.CommodPrices[commodity], decimalSeparator);
    table.PriceTable[location][commodity] = marketPrice(factor, basePrice);
}

} // namespace

int32_t FindCommodityIndex(const TradeTable& table, std::string nickname)
{
    nickname = lowerAscii(nickname);
    for (int32_t c = 0; c < CommodityCount; ++c) {
        if (sameIgnoringAsciiCase(table.Commodities[c], nickname))
            return c;
    }
    dialogs().message("Unable to decode commodity: " + nickname);
    return -1;
}

int32_t marketPrice(double factor, double basePrice)
{
    // long double carries a 64-bit mantissa on x86-64: 0.7 * 10 stays just
    // below 7 and truncates to 6, where a double product would round to 7.
    const long double product = std::trunc(static_cast<long double>(factor) * basePrice);
    if (!(product >= -0x1p63L && product < 0x1p63L))
        throw InvalidFloatOpError();
    if (product < INT32_MIN || product > INT32_MAX)
        throw RangeError();
    return static_cast<int32_t>(product);
}

bool ReadMarketFile(TradeTable& table, char decimalSeparator)
{
    StringList& lines = table.Temporary2;
    if (!loadGameFile(MarketFileName, "Market_Commodities.Ini is Compressed.  Please decompress and try again.", lines))
        return false;

    // The scan passes over the line that ends a block, so a base line right
    // after a block is not seen. The end of the file also ends a block.
    const int lineCount = lines.count();
    for (int i = 0; i < lineCount - 1; ++i) {
        if (!isBaseLine(lines[i]))
            continue;
        const int32_t location = FindBaseLocation(table, withoutFirst(lines[i], 7));
        ++i;
        if (location < 0)
            continue;
        SplitString(lines[i], ',', table.Temporary);
        while (isMarketLine(table.Temporary)) {
            applyMarketLine(table, location, decimalSeparator);
            if (++i == lineCount)
                break;
            SplitString(lines[i], ',', table.Temporary);
        }
    }
    return true;
}
