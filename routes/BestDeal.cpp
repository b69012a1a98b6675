/*
 * Works out how many units money and cargo allow and what they earn: money 1000, cargo 50, buy 30
 * and sell 45 give 33 units and 495.
 */
#include "routes/BestDeal.h"

#include "platform/base/Checked.h"
#include "platform/base/Convert.h"

#include <algorithm>

int32_t dealUnits(int32_t money, int32_t cargo, int32_t buy)
{
    // A zero price cannot be divided by and leaves cargo as the only limit.
    if (buy == 0)
        return cargo;
    return std::min(checkedDiv(money, buy), cargo);
}

int64_t dealTotal(int32_t buy, int32_t sell, int32_t units)
{
    return checkedMul64(checkedSub(sell, buy), units);
}

std::string bestDealText(const std::string& commodityCaption, int32_t units, int64_t total)
{
    return commodityCaption + " - Buy:" + IntToStr(units) + " (" + IntToStr(total) + " Profit)";
}
