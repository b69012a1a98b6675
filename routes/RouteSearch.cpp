/*
 * Implements the reputation gate, the figures of one run and the conversion of list entries to
 * table indices.
 */
#include "routes/RouteSearch.h"

#include "platform/base/Checked.h"
#include "platform/base/Convert.h"

bool admittedByReputation(const std::string& longReps, int location)
{
    if (location < 0 || static_cast<std::size_t>(location) >= longReps.size())
        return true;
    return longReps[static_cast<std::size_t>(location)] != '0';
}

RunFigures runFigures(int32_t buy, int32_t sell)
{
    RunFigures figures{buy, sell, checkedSub(sell, buy), false, 0};
    // Returns before the division by buy; the profit is already set.
    if (buy == 0)
        return figures;
    figures.hasPercent = true;
    // Buy 40 and sell 99 give 9900 / 40 = 247, so 147 percent.
    figures.percent = checkedSub(checkedDiv(checkedMul(sell, 100), buy), 100);
    return figures;
}

int searchLocation(const std::string& entry)
{
    const int32_t location = StrToInt(entry);
    checkRange(location, 0, LocationCount - 1);
    return location;
}
