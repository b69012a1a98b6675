#include "platform/widgets/ReportSortKey.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

ReportSortKey::ReportSortKey(std::string text) : text_(std::move(text))
{
    const std::size_t size = text_.size();
    if (size == 0 || !isDigit(text_[0]))
        return;
    numeric_ = true;

    std::size_t i = 0;
    while (i < size && text_[i] == '0')
        ++i;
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

    if (a.integerLength_ != b.integerLength_)
        return a.integerLength_ < b.integerLength_ ? -1 : 1;
    const std::string_view aInteger(a.text_.data() + a.integerStart_, a.integerLength_);
    const std::string_view bInteger(b.text_.data() + b.integerStart_, b.integerLength_);
    if (const int order = aInteger.compare(bInteger))
        return sign(order);
    const std::string_view aFraction(a.text_.data() + a.fractionStart_, a.fractionLength_);
    const std::string_view bFraction(b.text_.data() + b.fractionStart_, b.fractionLength_);
    return sign(aFraction.compare(bFraction));
}

std::optional<uint64_t> ReportSortKey::wholeValue() const
{
    if (!numeric_ || fractionLength_ > 0 || integerLength_ > 18)
        return std::nullopt;
    uint64_t value = 0;
    for (std::size_t i = integerStart_; i < integerStart_ + integerLength_; ++i)
        value = value * 10 + static_cast<uint64_t>(text_[i] - '0');
    return value;
}

namespace {

// A column's order as one integer per row. Every text that is not a number
// begins with a character below the digits (or is empty) or above them, so
// it sorts before or after every number: the keys are such texts' ranks,
// then the numbers by value, then the other texts' ranks.
constexpr uint64_t NumberBase = uint64_t(1) << 61;
constexpr uint64_t TextAfterDigitsBase = uint64_t(1) << 62;
// Marks a row whose key is a text's, known once every text is ranked.
constexpr uint64_t PendingText = uint64_t(1) << 63;

// A number cell shows its value and then its suffix; a suffix that goes on
// with a digit or a separator would make another number of the text.
bool suffixEndsNumber(const std::string& suffix)
{
    return suffix.empty() || !(isDigit(suffix[0]) || suffix[0] == '.' || suffix[0] == ',');
}

// The key of every storage row; none when a number in the column is not
// whole or too long for a key (a text such as "9.5").
std::optional<std::vector<uint64_t>> rowKeys(const ReportColumnCells& column, std::size_t rows)
{
    // Each pooled text is ranked once; a number shown as a text of its own
    // (negative, or with a suffix that goes on with the number) once per cell.
    std::vector<ReportSortKey> texts;
    texts.emplace_back(""); // an empty cell's
    enum class Suffix : int32_t { Unknown, EndsNumber, GoesOn };
    struct Pooled {
        int32_t text = -1; // in texts, once ranked
        Suffix suffix = Suffix::Unknown;
    };
    std::vector<Pooled> pooled(column.textCount);
    const auto addText = [&](const ReportCell& cell) {
        texts.emplace_back(column.text(cell));
        return texts.size() - 1;
    };

    std::vector<uint64_t> keys(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const ReportCell& cell = column.cells[row * column.columns + column.column];
        uint64_t& key = keys[row];
        switch (cell.kind()) {
        case ReportCell::Kind::Empty:
            key = PendingText | 0; // texts[0]
            break;
        case ReportCell::Kind::Text: {
            int32_t& text = pooled[static_cast<std::size_t>(cell.text())].text;
            if (text < 0)
                text = static_cast<int32_t>(addText(cell));
            key = PendingText | static_cast<uint64_t>(text);
            break;
        }
        case ReportCell::Kind::Number: {
            bool plain = cell.number() >= 0;
            if (plain && cell.text() >= 0) {
                Suffix& suffix = pooled[static_cast<std::size_t>(cell.text())].suffix;
                if (suffix == Suffix::Unknown)
                    suffix = suffixEndsNumber(column.text(ReportCell::ofText(cell.text()))) ? Suffix::EndsNumber
                                                                                              : Suffix::GoesOn;
                plain = suffix == Suffix::EndsNumber;
            }
            key = plain ? NumberBase + static_cast<uint64_t>(cell.number()) : PendingText | addText(cell);
            break;
        }
        }
    }

    std::vector<uint64_t> textKeys(texts.size());
    std::vector<std::size_t> byText;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].isNumber()) {
            byText.push_back(i);
            continue;
        }
        const std::optional<uint64_t> value = texts[i].wholeValue();
        if (!value)
            return std::nullopt;
        textKeys[i] = NumberBase + *value;
    }
    std::sort(byText.begin(), byText.end(),
              [&](std::size_t a, std::size_t b) { return ReportSortKey::compare(texts[a], texts[b]) < 0; });
    uint64_t rank = 0;
    for (std::size_t i = 0; i < byText.size(); ++i) {
        if (i > 0 && ReportSortKey::compare(texts[byText[i - 1]], texts[byText[i]]) != 0)
            ++rank;
        const std::string& text = texts[byText[i]].text();
        textKeys[byText[i]] = (!text.empty() && static_cast<unsigned char>(text[0]) > '9' ? TextAfterDigitsBase : 0) + rank;
    }

    for (uint64_t& key : keys)
        if (key & PendingText)
            key = textKeys[key & ~PendingText];
    return keys;
}

struct KeyedRow {
    uint64_t key;
    int32_t row;
};

// Stable radix sort by key, a byte at a time; bytes that every key shares
// take no pass.
void sortByKey(std::vector<KeyedRow>& rows)
{
    uint64_t everyKey = ~uint64_t(0);
    uint64_t anyKey = 0;
    for (const KeyedRow& row : rows) {
        everyKey &= row.key;
        anyKey |= row.key;
    }
    const uint64_t varying = everyKey ^ anyKey;
    std::vector<KeyedRow> sorted(rows.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xFF) == 0)
            continue;
        std::array<std::size_t, 256> starts{};
        for (const KeyedRow& row : rows)
            ++starts[(row.key >> shift) & 0xFF];
        std::size_t start = 0;
        for (std::size_t& count : starts)
            start += std::exchange(count, start);
        for (const KeyedRow& row : rows)
            sorted[starts[(row.key >> shift) & 0xFF]++] = row;
        rows.swap(sorted);
    }
}

} // namespace

void sortRowsByColumn(std::vector<int32_t>& order, const ReportColumnCells& column, bool descending)
{
    if (const std::optional<std::vector<uint64_t>> keys = rowKeys(column, order.size())) {
        // Inverted keys sort descending and still keep equal rows in order.
        const uint64_t flip = descending ? ~uint64_t(0) : 0;
        std::vector<KeyedRow> rows;
        rows.reserve(order.size());
        for (const int32_t storageRow : order)
            rows.push_back({(*keys)[static_cast<std::size_t>(storageRow)] ^ flip, storageRow});
        sortByKey(rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            order[i] = rows[i].row;
        return;
    }

    // A column with such numbers compares the texts themselves.
    std::vector<ReportSortKey> texts; // per storage row
    texts.reserve(order.size());
    for (std::size_t storageRow = 0; storageRow < order.size(); ++storageRow)
        texts.emplace_back(column.text(column.cells[storageRow * column.columns + column.column]));
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        const int byText = ReportSortKey::compare(texts[static_cast<std::size_t>(a)], texts[static_cast<std::size_t>(b)]);
        return descending ? byText > 0 : byText < 0;
    });
}
