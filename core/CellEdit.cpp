/*
 * Reads and writes a single cell of the trade table, chosen by field, location and commodity.
 * Reading and writing both use locationList to reach the name list behind a per-location text
 * field, and handle commodity, price and sells flag apart. A write checks its text first, changes
 * one value, and sets DataChanged last, so a throw on the way skips the flag.
 */
#include "core/CellEdit.h"

#include "core/MasterData.h"
#include "platform/base/Checked.h"
#include "platform/base/Collation.h"
#include "platform/base/Convert.h"
#include "platform/base/Encoding.h"

namespace {

// The name list a per-location text field lives in; nullptr for the others.
template <class Table>
auto* locationList(Table& table, EditField field)
{
    using List = decltype(&table.Locations);
    // Each return spells out List so that the deduced return type is the same in all branches,
    // nullptr included; a const table gives a pointer to a const list.
    switch (field) {
    case EditField::Location: return List{&table.Locations};
    case EditField::System: return List{&table.Systems};
    case EditField::Territory: return List{&table.Territory};
    case EditField::OwnedBy: return List{&table.OwnedBy};
    case EditField::ShipsSold: return List{&table.Ships};
    default: return List{nullptr};
    }
}

} // namespace

const char* editFieldCaption(EditField field)
{
    switch (field) {
    case EditField::Location: return "Location";
    case EditField::System: return "System";
    case EditField::Territory: return "Territory";
    case EditField::OwnedBy: return "Owned By";
    case EditField::ShipsSold: return "Ships Sold";
    case EditField::Commodity: return "Commodity";
    case EditField::Price: return "Price";
    case EditField::Sells: return "Sells";
    }
    return "";
}

std::string keptText(EditField field, const std::string& text)
{
    return field == EditField::Sells ? text.substr(0, 1) : text;
}

std::string editFieldValue(const TradeTable& table, EditField field, int32_t location, int32_t commodity)
{
    if (const StringList* names = locationList(table, field))
        return (*names)[location];
    if (field == EditField::Commodity)
        return table.Commodities[commodity];
    if (field == EditField::Price)
        return IntToStr(checkedAt(checkedAt(table.PriceTable, location), commodity));
    const char flag = checkedAt(checkedAt(table.SellsTable, location), commodity);
    // An empty flag has to become an empty text; a string built from '\0' would hold one NUL
    // character.
    return flag ? std::string(1, flag) : std::string();
}

PlatformError unstorableTextError(const QString& text, EditField field)
{
    return PlatformError(QStringLiteral("Cannot store \"") + text + QStringLiteral("\" as the ")
                         + QLatin1String(editFieldCaption(field))
                         + QStringLiteral(": the data file cannot hold a comma, a line break, a NUL or a "
                                          "character outside Windows-1252."));
}

void applyEditFieldValue(TradeTable& table, EditField field, int32_t location, int32_t commodity,
                         const std::string& text)
{
    if (text.empty() && field != EditField::Sells)
        return;
    // Only the part that will be kept is tested: for the sells flag "Y,n" passes as "Y", while
    // ",Y" is refused.
    if (isTextField(field) && !storableValue(keptText(field, text)))
        throw unstorableTextError(toQt(text), field);

    switch (field) {
    case EditField::Location:
        renameLocation(table, location, text);
        break;
    case EditField::Commodity:
        table.Commodities.set(commodity, text);
        break;
    case EditField::Price: {
        // Converted before the cell is touched, so a ConvertError leaves the old price standing.
        const int32_t price = StrToInt(text);
        checkedAt(checkedAt(table.PriceTable, location), commodity) = price;
        break;
    }
    case EditField::Sells:
        checkedAt(checkedAt(table.SellsTable, location), commodity) = sellsFlagOf(text);
        break;
    // The fields left here are System, Territory, OwnedBy and ShipsSold; each has a list, so the
    // pointer is not null.
    default:
        locationList(table, field)->set(location, text);
        break;
    }
    table.DataChanged = true;
}

void renameLocation(TradeTable& table, int32_t location, const std::string& name)
{
    StringList& names = table.Locations;
    const std::string& old = names[location];
    // Strictly less on both sides rules out a duplicate as well as a changed order; the first and
    // last location have no neighbour on one side. Between "Alpha" and "Gamma", "Beta" is
    // accepted, "Omega" and "gamma" are refused.
    const bool afterPrevious = location == 0 || compareText(names[location - 1], name) < 0;
    const bool beforeNext = location == names.count() - 1 || compareText(name, names[location + 1]) < 0;
    if (!afterPrevious || !beforeNext)
        throw PlatformError("Cannot rename \"" + old + "\" to \"" + name
                            + "\": location names must stay unique and in alphabetical order.");
    // The list refuses writes by position while it sorts itself; the new
    // name stands where the old one stood, so sorting again moves nothing.
    names.setSorted(false);
    names.set(location, name);
    names.setSorted(true);
}
