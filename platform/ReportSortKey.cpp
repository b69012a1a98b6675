/*
 * Parses a cell's leading number once into positions within its text, so that comparing two keys
 * needs only digit-run comparisons. No conversion to a numeric type takes place, so long numbers
 * neither overflow nor lose precision.
 */
#include "platform/ReportSortKey.h"

#include <string_view>
#include <utility>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

ReportSortKey::ReportSortKey(std::string text) : text_(std::move(text))
{
    const std::size_t size = text_.size();
    // A sign, a space or a leading separator makes the key plain text.
    if (size == 0 || !isDigit(text_[0]))
        return;
    numeric_ = true;

    std::size_t i = 0;
    while (i < size && text_[i] == '0')
        ++i;
    // "007.50 kg" gives integer digits "7" and fraction digits "5"; "0.5" gives an empty integer
    // run.
    integerStart_ = static_cast<uint32_t>(i);
    while (i < size && isDigit(text_[i]))
        ++i;
    integerLength_ = static_cast<uint32_t>(i - integerStart_);

    if (i < size && (text_[i] == '.' || text_[i] == ',')) {
        ++i;
        fractionStart_ = static_cast<uint32_t>(i);
        while (i < size && isDigit(text_[i]))
            ++i;
        std::size_t end = i;
        while (end > fractionStart_ && text_[end - 1] == '0')
            --end;
        fractionLength_ = static_cast<uint32_t>(end - fractionStart_);
    }
}

int ReportSortKey::compare(const ReportSortKey& a, const ReportSortKey& b)
{
    if (!a.numeric_ || !b.numeric_)
        return sign(std::string_view(a.text_).compare(b.text_));

    // With leading zeros gone, the longer run is the larger number: "10" beats "9", though it
    // sorts lower as text.
    if (a.integerLength_ != b.integerLength_)
        return a.integerLength_ < b.integerLength_ ? -1 : 1;
    const std::string_view aInteger(a.text_.data() + a.integerStart_, a.integerLength_);
    const std::string_view bInteger(b.text_.data() + b.integerStart_, b.integerLength_);
    if (const int order = aInteger.compare(bInteger))
        return sign(order);
    const std::string_view aFraction(a.text_.data() + a.fractionStart_, a.fractionLength_);
    const std::string_view bFraction(b.text_.data() + b.fractionStart_, b.fractionLength_);
    // Fraction digits compare from the left, so unequal lengths need no padding: "5" beats "25" as
    // 0.5 beats 0.25, and "5" comes before "51".
    return sign(aFraction.compare(bFraction));
}
