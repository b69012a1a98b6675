#pragma once
// One cell of a report list row: a number, shown in plain decimal followed by
// an optional pooled suffix; a pooled text; or nothing.
#include <cstdint>

struct ReportCell {
    enum class Kind : uint8_t { Empty, Number, Text };

    int64_t number = 0;
    int32_t text = -1; // the text of a Text cell, the suffix of a Number cell
    Kind kind = Kind::Empty;

    static ReportCell ofText(int32_t textId) { return {0, textId, Kind::Text}; }
    static ReportCell ofNumber(int64_t value, int32_t suffixId = -1) { return {value, suffixId, Kind::Number}; }
};
static_assert(sizeof(ReportCell) <= 16);
