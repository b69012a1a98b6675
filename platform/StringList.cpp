/*
 * Keeps a list of strings that is either in insertion order or held sorted by compareText, and
 * moves it to and from text files. Loading, setText and assign all feed add(), so the sorted state
 * and duplicate rule of the receiving list decide where an entry lands and whether it is kept.
 * Saving joins the entries with CR LF. Bad indexes and failed file operations are reported by
 * exceptions.
 */
#include "platform/StringList.h"

#include "platform/Collation.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

std::string fullPath(const QString& path)
{
    return fromQt(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

} // namespace

StringList::StringList(bool sorted, Duplicates duplicates) : sorted_(sorted), duplicates_(duplicates) {}

const std::string& StringList::operator[](long long index) const
{
    // The index is signed, so a negative one is caught here and not turned into a huge position.
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    return items_[static_cast<size_t>(index)];
}

void StringList::set(long long index, std::string text)
{
    // Replacing an entry in place could break the order that the binary search in add() relies on.
    if (sorted_)
        throw SortedListError();
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    items_[static_cast<size_t>(index)] = std::move(text);
}

int StringList::add(std::string text)
{
    if (!sorted_) {
        // An unsorted list accepts duplicates whatever duplicates_ says.
        items_.push_back(std::move(text));
        return count() - 1;
    }
    // After every entry that compares equal, so equal entries keep the order
    // in which they were added.
    const auto place = std::upper_bound(items_.begin(), items_.end(), text,
        [](const std::string& value, const std::string& entry) { return compareText(value, entry) < 0; });
    // Equal entries would sit directly before the insertion point, so checking that one neighbour
    // is enough. Equality is compareText's, and -1 tells the caller nothing was added.
    if (duplicates_ == Duplicates::Ignore && place != items_.begin() && compareText(*(place - 1), text) == 0)
        return -1;
    // Taken before the insertion, which invalidates the iterator.
    const auto index = place - items_.begin();
    items_.insert(place, std::move(text));
    return static_cast<int>(index);
}

void StringList::setSorted(bool sorted)
{
    if (sorted && !sorted_) {
        // Stable, so entries that compare equal keep their relative order, as in add(). Duplicates
        // already present stay even under Duplicates::Ignore.
        std::stable_sort(items_.begin(), items_.end(),
            [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; });
    }
    // Turning sorting off leaves the entries where they are.
    sorted_ = sorted;
}

void StringList::assign(const StringList& other)
{
    // Clearing first would otherwise empty the source as well.
    if (&other == this)
        return;
    clear();
    for (const std::string& item : other.items_)
        add(item);
}

void StringList::setText(std::string_view bytes)
{
    clear();
    // Text stops at the first NUL; without one, find gives npos and the minimum is the full size.
    const size_t end = std::min(bytes.find('\0'), bytes.size());
    size_t pos = 0;
    while (pos < end) {
        size_t lineEnd = pos;
        while (lineEnd < end && bytes[lineEnd] != '\r' && bytes[lineEnd] != '\n')
            ++lineEnd;
        add(std::string(bytes.substr(pos, lineEnd - pos)));
        // CR, LF and CR LF each end one line, so "a\r\n\nb" gives "a", an empty entry and "b". A
        // line end at the very end of the text adds no empty entry.
        pos = lineEnd;
        if (pos < end && bytes[pos] == '\r')
            ++pos;
        if (pos < end && bytes[pos] == '\n')
            ++pos;
    }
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
        // The last entry gets a line end too. An entry that itself contains a line break reads
        // back as more than one.
        result += "\r\n";
    }
    return result;
}

void StringList::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::open(fullPath(path), fromQt(file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so the error state is checked before
    // setText replaces the old entries.
    if (file.error() != QFileDevice::NoError)
        throw FileError::open(fullPath(path), fromQt(file.errorString()));
    setText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void StringList::saveToFile(const QString& path) const
{
    // Data goes to a temporary file that replaces the target only on commit, so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError::create(fullPath(path), fromQt(file.errorString()));
    const std::string bytes = text();
    // A short write (disk full, file size limit) sets no error of its own;
    // leaving without commit() discards the temporary file.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw FileError::create(fullPath(path), file.error() != QFileDevice::NoError ? fromQt(file.errorString())
                                                                                      : "Not all data could be written");
    if (!file.commit())
        throw FileError::create(fullPath(path), fromQt(file.errorString()));
}
