/*
 * Turns one side's chooser settings into a list of location indices and sizes the resulting
 * search. The lists hold decimal text, which searchLocation() converts back when the search runs.
 */
#include "routes/SearchLists.h"

#include "platform/base/Checked.h"
#include "platform/base/Convert.h"

namespace {

void addLocationsNamed(const StringList& perLocation, const std::string& name, StringList& out)
{
    for (int location = 0; location < LocationCount; ++location) {
        // Plain byte comparison, so a difference in case alone is no match.
        if (perLocation[location] == name)
            out.add(IntToStr(location));
    }
}

} // namespace

void buildSearchList(const TradeTable& table, SideMode mode, int itemIndex,
                     const std::string& chooserText, StringList& out)
{
    // Emptied first, so a name that matches no location leaves an empty list.
    out.clear();
    switch (mode) {
    case SideMode::Single:
        out.add(IntToStr(itemIndex));
        break;
    case SideMode::System:
        addLocationsNamed(table.Systems, chooserText, out);
        break;
    case SideMode::Territory:
        addLocationsNamed(table.Territory, chooserText, out);
        break;
    case SideMode::Anywhere:
        for (int location = 0; location < LocationCount; ++location)
            out.add(IntToStr(location));
        break;
    }
}

int32_t possibleTrades(int startEntries, int destEntries)
{
    // One start against all 161 locations gives 1 * 161 * 38 = 6118.
    return checkedMul(checkedMul(startEntries, destEntries), CommodityCount);
}

std::string possibleTradesText(int32_t trades)
{
    return IntToStr(trades) + " Possible Trades";
}
