#pragma once
// The order of a click on a report list's column title: two cells compare as
// numbers when both texts begin with a number (a run of digits with at most
// one "." or "," among them; whatever follows is ignored), otherwise as text
// by character codes. Built once per cell and sort, then compared often.
#include <cstdint>
#include <string>

class ReportSortKey {
public:
    explicit ReportSortKey(std::string text);

    // <0, 0, >0.
    static int compare(const ReportSortKey& a, const ReportSortKey& b);

private:
    std::string text_;
    bool numeric_ = false;
    // The number's digits without leading zeros before and trailing zeros
    // after the separator, so equal values give equal digit runs.
    uint32_t integerStart_ = 0;
    uint32_t integerLength_ = 0;
    uint32_t fractionStart_ = 0;
    uint32_t fractionLength_ = 0;
};
