#include "core/MasterData.h"

#include "platform/base/Convert.h"
#include "platform/base/Errors.h"
#include "platform/base/WholeFile.h"

#include <algorithm>

// The resource lives in a static library, so it has to be registered by hand;
// the registration function is declared at global scope.
static void registerResources()
{
    Q_INIT_RESOURCE(orvanel);
}

namespace {

constexpr std::string_view headerStart = "Locations,Owned By,System,Territory,Ships Sold,";

int priceField(int commodity) { return 5 + 2 * commodity; }
int flagField(int commodity) { return 6 + 2 * commodity; }

std::string readResource(const QString& name)
{
    registerResources();
    return readWholeFile(name);
}

// Adds the five names of a location line; the Short lists keep one of each.
// Returns the place the name took in Locations.
int addNames(TradeTable& table, const StringList& fields)
{
    const int position = table.Locations.add(fields[0]);
    table.OwnedBy.add(fields[1]);
    table.ShortOwnedBy.add(fields[1]);
    table.Systems.add(fields[2]);
    table.ShortSystems.add(fields[2]);
    table.Territory.add(fields[3]);
    table.ShortTerritory.add(fields[3]);
    table.Ships.add(fields[4]);
    return position;
}

void readLocationLine(TradeTable& table, int location)
{
    SplitString(table.MasterDataFile[location + 1], ',', table.Temporary);
    const StringList& fields = table.Temporary;
    const std::string previous = location > 0 ? table.Locations[location - 1] : std::string();
    // Locations sorts itself while every other list and both tables keep file
    // order, so a name that does not sort after the one before it would pair
    // names with another location's row. Such a file is refused.
    if (addNames(table, fields) != location)
        throw PlatformError("Line " + IntToStr(location + 1) + " of the master data, \"" + fields[0]
                            + "\", does not sort after \"" + previous
                            + "\": the location lines must be unique and in alphabetical order.");
    for (int c = 0; c < CommodityCount; ++c) {
        table.PriceTable[location][c] = StrToInt(fields[priceField(c)]);
        table.SellsTable[location][c] = sellsFlagOf(fields[flagField(c)]);
    }
}

std::string dataLine(const TradeTable& table, int location)
{
    std::string line;
    for (int c = 0; c < CommodityCount; ++c) {
        line += IntToStr(table.PriceTable[location][c]);
        line += ',';
        if (const char flag = table.SellsTable[location][c])
            line += flag;
        line += ',';
    }
    return line;
}

void refuseUnstorable(const std::string& what)
{
    throw PlatformError("Cannot export: " + what + " holds a comma, CR, LF or NUL.");
}

// Everything the writer reads must be there, and every value must survive
// the format; checked before anything is built so a refusal changes nothing.
void checkWritable(const TradeTable& table)
{
    // Same index as the writer would trip over: the header is built first.
    if (table.Commodities.count() < CommodityCount)
        throw ListIndexError(table.Commodities.count());
    const StringList* const lists[] = {&table.Locations, &table.OwnedBy, &table.Systems,
                                       &table.Territory, &table.Ships};
    int shortest = LocationCount;
    for (const StringList* list : lists)
        shortest = std::min(shortest, list->count());
    if (shortest < LocationCount)
        throw ListIndexError(shortest);

    for (int c = 0; c < CommodityCount; ++c)
        if (!storableValue(table.Commodities[c]))
            refuseUnstorable("the caption of commodity " + IntToStr(c) + " (\"" + table.Commodities[c] + "\")");

    constexpr const char* fieldNames[] = {"name", "Owned By", "System", "Territory", "Ships Sold"};
    for (int l = 0; l < LocationCount; ++l) {
        const std::string& location = table.Locations[l];
        for (int field = 0; field < 5; ++field)
            if (!storableValue((*lists[field])[l]))
                refuseUnstorable(std::string("the ") + fieldNames[field] + " of \"" + location + "\"");
        for (int c = 0; c < CommodityCount; ++c)
            if (const char flag = table.SellsTable[l][c]; flag != '\0' && !storableValue(std::string_view(&flag, 1)))
                refuseUnstorable("the Sells flag of \"" + table.Commodities[c] + "\" at \"" + location + "\"");
    }
}

} // namespace

bool storableValue(std::string_view value)
{
    return value.find_first_of(std::string_view(",\r\n\0", 4)) == std::string_view::npos;
}

const std::string& builtInMasterData()
{
    static const std::string bytes = readResource(QStringLiteral(":/masterdata.csv"));
    return bytes;
}

void SplitString(std::string_view line, char separator, StringList& fields)
{
    fields.clear();
    std::string field;
    for (const char character : line) {
        if (character == separator) {
            fields.add(std::move(field));
            field.clear();
        } else {
            field += character;
        }
    }
    fields.add(std::move(field));
}

void readMasterData(TradeTable& table)
{
    for (StringList* list : {&table.Locations, &table.OwnedBy, &table.ShortOwnedBy, &table.Systems,
                             &table.Territory, &table.ShortSystems, &table.ShortTerritory, &table.Ships,
                             &table.Commodities, &table.Data, &table.Temporary})
        list->clear();
    table.PriceTable = {};
    table.SellsTable = {};

    for (int l = 0; l < LocationCount; ++l)
        readLocationLine(table, l);

    SplitString(table.MasterDataFile[0], ',', table.Temporary);
    for (int c = 0; c < CommodityCount; ++c)
        table.Commodities.add(table.Temporary[priceField(c)]);

    for (int l = 0; l < LocationCount; ++l)
        table.Data.add(dataLine(table, l));
}

void buildMasterDataFile(TradeTable& table)
{
    checkWritable(table);

    StringList lines;
    std::string header(headerStart);
    for (int c = 0; c < CommodityCount; ++c)
        header += table.Commodities[c] + ",Sells,";
    lines.add(std::move(header));

    for (int l = 0; l < LocationCount; ++l) {
        std::string line;
        for (const StringList* names : {&table.Locations, &table.OwnedBy, &table.Systems, &table.Territory,
                                        &table.Ships})
            line += (*names)[l] + ',';
        lines.add(line + dataLine(table, l));
    }
    table.MasterDataFile.assign(lines);
}
