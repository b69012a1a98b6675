/*
 * Feeds market text to ReadMarketFile and compares the whole trade table before and after, so that
 * a stray write fails as surely as a missing one. The tests that read a file start from
 * splitTable(), put a fixture or a few generated lines in place under the market file's name, and
 * only then call the reader with a decimal separator. Where messages matter, a ScriptedDialogs is
 * alive before the read to catch them. The price arithmetic is also tested alone through
 * marketPrice(), whose truncation and two kinds of range failure explain prices and errors seen in
 * the file tests.
 */
#include "gameimport/MarketFile.h"
#include "tests/gameimport/GameImportTestData.h"

#include "platform/base/Errors.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const QString MarketFileName = QStringLiteral("market_commodities.ini.txt");

// Split at the commas and counted from 0, field3 lands in field 3 and factor in field 6. The blank
// after a comma stays part of the field, which is why the error texts below quote "' 1.5'" and not
// "'1.5'".
std::string marketLine(const std::string& nickname, const std::string& field3, const std::string& factor)
{
    return "MarketGood = commodity_" + nickname + ", 0, -1, " + field3 + ", 500, 0, " + factor;
}

TEST(MarketFile, ScanAppliesOnlyTheBlocksOfMappedBases)
{
    // changes lists all cells that may differ afterwards, as base, commodity, price and flag; an
    // empty list means the table must come out as it went in. A price can be set while its flag is
    // NUL, as for Silver in the last case.
    const struct {
        const char* fixture;
        std::vector<CellChange> changes;
        std::vector<std::string> messages;
    } cases[] = {
        {"market_two_bases.ini.txt", {}, {}},
        {"market_block_then_base.ini.txt", {{PlanetManhattan, Gold, 850, 'Y'}}, {}},
        {"market_unmapped_base.ini.txt", {{YukawaShipyard, Water, 90, 'Y'}}, {}},
        {"market_letter_case.ini.txt",
         {{PlanetManhattan, Gold, 850, 'Y'}, {AberdeenBorderStation, Silver, 560, 'Y'},
          {LuebeckBorderStation, Food, 116, 'Y'}},
         {}},
        {"market_unknown_commodity.ini.txt",
         {{PlanetManhattan, Gold, 850, 'Y'}},
         {"Unable to decode commodity: bogus_stuff"}},
        {"market_ends_in_block.ini.txt", {{PlanetManhattan, Gold, 850, 'Y'}, {PlanetManhattan, Silver, 840, '\0'}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ScriptedDialogs boxes;
        TradeTable table = splitTable();
        // The copy must be taken before the read, as ReadMarketFile changes the table in place.
        const TradeTable before = table;
        copyFixture(QString::fromLatin1(c.fixture), MarketFileName);

        ReadMarketFile(table, '.');

        expectOnlyChanges(before, table, c.changes);
        EXPECT_EQ(boxes.messages(), c.messages);
    }
}

TEST(MarketFile, FlagFollowsField3AndPriceTheFactor)
{
    TradeTable table = splitTable();
    // These base prices replace the ones from splitTable(), so the expected values can be checked
    // by hand: 37 is 1.5 x 25 = 37.5 cut off, and -37 comes from -1.5 in the same way.
    for (const int commodity : {Gold, Silver, Water})
        table.CommodPrices.set(commodity, "25");
    table.CommodPrices.set(Food, "10");
    const TradeTable before = table;
    copyFixture(QStringLiteral("market_factors.ini.txt"), MarketFileName);

    ReadMarketFile(table, '.');

    expectOnlyChanges(before, table,
                      {{PlanetManhattan, Gold, 37, 'Y'},
                       {PlanetManhattan, Silver, -37, '\0'},
                       {PlanetManhattan, Water, 0, '\0'},
                       {PlanetManhattan, Food, 6, 'Y'}});
}

// Where the user's locale separates decimals by a comma, only whole factors
// can be read: a full stop is no separator there.
TEST(MarketFile, ReadsDecimalsWithTheGivenSeparator)
{
    // "2e0" is 2 written without a separator, so it reads the same under a comma and doubles
    // gold's base price. "1.5" fails because the full stop is then an unexpected character.
    TradeTable table = splitTable();
    writeWorkFile(MarketFileName, "base = li01_01_base\r\n" + marketLine("gold", "1", "2e0") + "\r\n\r\n");
    ReadMarketFile(table, ',');
    EXPECT_EQ(table.PriceTable[PlanetManhattan][Gold], 850);

    writeWorkFile(MarketFileName, "base = li01_01_base\r\n" + marketLine("gold", "1", "1.5") + "\r\n\r\n");
    expectError<ConvertError>([&] { ReadMarketFile(table, ','); }, "' 1.5' is not a valid floating point value");
}

TEST(MarketFile, PriceIsTheExtendedProductTruncated)
{
    // The product is cut towards zero, not rounded. 0.7 as a double lies just below 0.7, so at
    // extended precision 0.7 x 10 is 6.9999... and gives 6; a product rounded to double would be
    // exactly 7. 2147483647.9 passes because the fraction is dropped before the range is checked.
    const struct {
        double factor, basePrice;
        int32_t price;
    } cases[] = {
        {1.5, 25, 37},
        {-1.5, 25, -37},
        {0, 25, 0},
        {0.7, 10, 6},
        {-0.7, 10, -6},
        {2147483647, 1, 2147483647},
        {-2147483648.0, 1, std::numeric_limits<int32_t>::min()},
        {2147483647.9, 1, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marketPrice(c.factor, c.basePrice), c.price) << c.factor << " x " << c.basePrice;

    // The error type tells how far the product overshoots. Up to about 9.22e18 it still fits a
    // signed 64-bit integer and fails the 32-bit range check; beyond that, or for infinity and
    // NaN, the conversion to an integer itself fails.
    EXPECT_THROW(marketPrice(2147483648.0, 1), RangeError);
    EXPECT_THROW(marketPrice(-2147483649.0, 1), RangeError);
    EXPECT_THROW(marketPrice(9.2e18, 1), RangeError);
    EXPECT_THROW(marketPrice(9.3e18, 1), InvalidFloatOpError);
    EXPECT_THROW(marketPrice(-1e30, 1), InvalidFloatOpError);
    EXPECT_THROW(marketPrice(std::numeric_limits<double>::infinity(), 1), InvalidFloatOpError);
    EXPECT_THROW(marketPrice(std::nan(""), 1), InvalidFloatOpError);
}

TEST(MarketFile, FaultyMarketLineStopsWithItsError)
{
    // The first two lines have three and six fields, so the first missing index is 3 and 6. " x"
    // is quoted with two blanks, one from marketLine() and one from the argument. A leading blank
    // before an integer is accepted, a trailing one is not. 1e10 and 1e30 show the two overflow
    // errors of marketPrice() coming through the reader unchanged.
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"MarketGood = commodity_gold, 0, -1", "List index out of bounds (3)"},
        {"MarketGood = commodity_gold, 0, -1, 1, 500, 0", "List index out of bounds (6)"},
        {marketLine("gold", " x", "1"), "'  x' is not a valid integer value"},
        {marketLine("gold", "1 ", "1"), "' 1 ' is not a valid integer value"},
        {marketLine("gold", "1", "1.5.0"), "' 1.5.0' is not a valid floating point value"},
        {marketLine("gold", "1", "1e10"), "Range check error"},
        {marketLine("gold", "1", "1e30"), "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        TradeTable table = splitTable();
        writeWorkFile(MarketFileName, "base = li01_01_base\r\n" + c.line + "\r\n\r\n");
        SCOPED_TRACE(c.line);
        expectError<PlatformError>([&] { ReadMarketFile(table, '.'); }, c.error);
    }
}

TEST(MarketFile, CompressedEmptyOrOneLineFileChangesNothing)
{
    // The BINI case carries a valid block after its marker, so an unchanged table proves that the
    // reader stopped at the marker. The other two cases must end quietly, without a message.
    const struct {
        std::string bytes;
        std::vector<std::string> messages;
    } cases[] = {
        {"BINI\r\nbase = li01_01_base\r\n" + marketLine("gold", "1", "2") + "\r\n\r\n",
         {"Market_Commodities.Ini is Compressed.  Please decompress and try again."}},
        {"", {}},
        {"base = li01_01_base", {}},
    };
    for (const auto& c : cases) {
        ScriptedDialogs boxes;
        TradeTable table = splitTable();
        const TradeTable before = table;
        // The letter case differs from MarketFileName; the expected message in the first case
        // appears only if the reader finds the file under this spelling too.
        writeWorkFile(QStringLiteral("Market_Commodities.Ini.Txt"), c.bytes);

        ReadMarketFile(table, '.');

        expectOnlyChanges(before, table, {});
        EXPECT_EQ(boxes.messages(), c.messages) << c.bytes;
    }
}

} // namespace
