/*
 * Keeps byte strings in one vector, in insertion order or sorted by compareText. File content
 * passes through loadFromFile, setText and splitLines into add, so the sort and duplicate settings
 * apply to loaded lines too. The binary search in add needs items_ already in order: setSorted
 * sorts before it turns the flag on, and set refuses to overwrite an entry while the flag is on.
 */
#include "platform/base/StringList.h"

#include "platform/base/Collation.h"
#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/base/FullPath.h"
#include "platform/base/WholeFile.h"

#include <QFile>
#include <algorithm>

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lineEnd = pos;
        while (lineEnd < bytes.size() && bytes[lineEnd] != '\r' && bytes[lineEnd] != '\n')
            ++lineEnd;
        lines.emplace_back(bytes.substr(pos, lineEnd - pos));
        pos = lineEnd;
        // CR is tested before LF so that the pair counts as one line end: "a\r\n\r\nb" gives "a",
        // "" and "b", while "a\n\rb" gives the same three because LF CR is two ends.
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return lines;
}

StringList::StringList(bool sorted, Duplicates duplicates) : sorted_(sorted), duplicates_(duplicates) {}

const std::string& StringList::operator[](long long index) const
{
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    return items_[static_cast<size_t>(index)];
}

void StringList::set(long long index, std::string text)
{
    // Tested before the range, so a sorted list reports SortedListError even for a bad index.
    if (sorted_)
        throw SortedListError();
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    items_[static_cast<size_t>(index)] = std::move(text);
}

int StringList::add(std::string text)
{
    if (!sorted_) {
        items_.push_back(std::move(text));
        return count() - 1;
    }
    // After every entry that compares equal, so equal entries keep the order
    // in which they were added.
    const auto place = std::upper_bound(items_.begin(), items_.end(), text,
        [](const std::string& value, const std::string& entry) { return compareText(value, entry) < 0; });
    // upper_bound stops at the first greater entry, so an equal one can only stand directly in
    // front: adding "BEE" to "ant", "bee" gets the end position, finds "bee" before it and returns
    // -1.
    if (duplicates_ == Duplicates::Ignore && place != items_.begin() && compareText(*(place - 1), text) == 0)
        return -1;
    // Taken before the insert, which may invalidate place.
    const auto index = place - items_.begin();
    items_.insert(place, std::move(text));
    return static_cast<int>(index);
}

void StringList::setSorted(bool sorted)
{
    if (sorted && !sorted_) {
        std::stable_sort(items_.begin(), items_.end(),
            [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; });
    }
    sorted_ = sorted;
}

void StringList::assign(const StringList& other)
{
    // Clearing first would empty the source as well.
    if (&other == this)
        return;
    clear();
    for (const std::string& item : other.items_)
        add(item);
}

void StringList::setText(std::string_view bytes)
{
    clear();
    for (std::string& line : splitLines(bytes.substr(0, bytes.find('\0'))))
        add(std::move(line));
}

std::string StringList::text() const
{
    size_t size = 0;
    for (const std::string& item : items_)
        size += item.size() + 2;
    std::string result;
    result.reserve(size);
    for (const std::string& item : items_) {
        result += item;
        result += "\r\n";
    }
    return result;
}

void StringList::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::open(fullPathForMessage(path), fromQt(file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll gives no failure of its own; checking here, before setText, keeps the old entries
    // when reading breaks off.
    if (file.error() != QFileDevice::NoError)
        throw FileError::open(fullPathForMessage(path), fromQt(file.errorString()));
    setText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void StringList::saveToFile(const QString& path) const
{
    writeWholeFile(path, text());
}
