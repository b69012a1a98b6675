#pragma once
// The order of a click on a report list's column title: two cells compare as
// numbers when both texts begin with a number (a run of digits with at most
// one "." or "," among them; whatever follows is ignored), otherwise as text
// by character codes.
//
// ReportSortKey is that comparison for two texts. sortRowsByColumn orders a
// whole column by it: it builds one integer per row once and sorts those,
// unless a text in the column holds a number with a fraction or of more than
// 18 digits; such a column is sorted by comparing its texts.
#include "platform/widgets/ReportCell.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ReportSortKey {
public:
    explicit ReportSortKey(std::string text);

    // <0, 0, >0.
    static int compare(const ReportSortKey& a, const ReportSortKey& b);

    bool isNumber() const { return numeric_; }
    // The number's value when it is whole and below 10^18.
    std::optional<uint64_t> wholeValue() const;
    const std::string& text() const { return text_; }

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

// One column of a report list's rows, as the sort reads it.
struct ReportColumnCells {
    const ReportCell* cells;  // storage row r holds cells[r * columns ...]
    std::size_t columns;
    std::size_t column;
    std::size_t textCount;    // pooled texts: ids 0 to textCount - 1
    std::function<std::string(const ReportCell&)> text; // a cell as shown
};

// Sorts order (storage rows in their shown order) by the column's cells,
// ascending or descending; rows that compare equal keep their order.
void sortRowsByColumn(std::vector<int32_t>& order, const ReportColumnCells& column, bool descending);
