#pragma once
// One cell of a report list row, in 8 bytes: a number, shown in plain decimal
// followed by an optional pooled suffix; a pooled text; or nothing. Small
// cells keep a row of a long list in one cache line.
//
// The low two bits tell the kind: 0 empty, 1 text (its id in the high 32
// bits), 2 number without suffix (the value in the upper 62 bits), 3 32-bit
// number with suffix (the value in the high 32 bits, the suffix id in bits
// 2 to 31).
#include <cstdint>

class ReportCell {
public:
    enum class Kind : uint8_t { Empty, Number, Text };

    constexpr ReportCell() = default;

    // Text ids below this fit every kind of cell; a text pool holds no more.
    static constexpr int32_t TextIdLimit = (int32_t(1) << 30) - 1;

    static ReportCell ofText(int32_t textId) { return ReportCell(uint64_t(uint32_t(textId)) << 32 | TextTag); }
    // suffixId: a pooled text id, or -1 for none.
    static ReportCell ofNumber(int32_t value, int32_t suffixId = -1)
    {
        if (suffixId == -1)
            return ofWideNumber(value);
        // An id too large for the field becomes TextIdLimit, which no pool reaches: still refused.
        const uint32_t suffix = uint32_t(suffixId) > SuffixMask ? SuffixMask : uint32_t(suffixId);
        return ReportCell(uint64_t(uint32_t(value)) << 32 | uint64_t(suffix) << 2 | SuffixedTag);
    }
    // Numbers without suffix from -2^61 up to 2^61 - 1.
    static constexpr int64_t WideLimit = int64_t(1) << 61;
    static bool holdsWide(int64_t value) { return value >= -WideLimit && value < WideLimit; }
    static ReportCell ofWideNumber(int64_t value) { return ReportCell(uint64_t(value) << 2 | NumberTag); }

    Kind kind() const
    {
        switch (bits_ & TagMask) {
        case EmptyTag: return Kind::Empty;
        case TextTag: return Kind::Text;
        default: return Kind::Number;
        }
    }
    // The text of a text cell, the suffix of a number cell; -1 for none.
    int32_t text() const
    {
        switch (bits_ & TagMask) {
        case TextTag: return int32_t(uint32_t(bits_ >> 32));
        case SuffixedTag: return int32_t(uint32_t(bits_ >> 2) & SuffixMask);
        default: return -1;
        }
    }
    int64_t number() const
    {
        switch (bits_ & TagMask) {
        case NumberTag: return int64_t(bits_) >> 2;
        case SuffixedTag: return int32_t(uint32_t(bits_ >> 32));
        default: return 0;
        }
    }
    bool operator==(const ReportCell&) const = default;

private:
    static constexpr uint64_t TagMask = 3, EmptyTag = 0, TextTag = 1, NumberTag = 2, SuffixedTag = 3;
    static constexpr uint32_t SuffixMask = uint32_t(TextIdLimit);
    explicit constexpr ReportCell(uint64_t bits) : bits_(bits) {}
    uint64_t bits_ = 0;
};
static_assert(sizeof(ReportCell) == 8);
