#pragma once
// An ordered list of text lines, unsorted or sorted, as the trade table keeps
// its names. Access by position is checked ("List index out of bounds (%d)").
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text: CR LF, a lone CR or a lone LF ends a line, and a last
// line without a line end is read. Every other byte, NUL included, belongs
// to its line.
std::vector<std::string> splitLines(std::string_view bytes);

class StringList {
public:
    enum class Duplicates { Accept, Ignore };

    // A sorted list places every added entry by compareText (letter case
    // ignored), after the entries equal to it; with Duplicates::Ignore an
    // entry equal to one present is dropped. An unsorted list keeps everything.
    explicit StringList(bool sorted = false, Duplicates duplicates = Duplicates::Accept);

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::string& operator[](long long index) const; // ListIndexError
    // Replaces an entry; SortedListError while sorted, ListIndexError outside.
    void set(long long index, std::string text);
    // Appends (unsorted) or inserts at its sorted place; returns the position,
    // or -1 when a sorted list that ignores duplicates dropped it.
    int add(std::string text);
    void clear() { items_.clear(); }
    // Switching sorting on sorts the list (stable); switching it off keeps
    // every entry where it stands.
    void setSorted(bool sorted);
    bool sorted() const { return sorted_; }
    // Replaces the entries by a copy of other's entries (not its settings).
    void assign(const StringList& other);
    const std::vector<std::string>& items() const { return items_; }

    // The lines (splitLines) of the text up to its first NUL byte. Replaces
    // the entries; each line is add()ed.
    void setText(std::string_view bytes);
    // Every line, the last one included, ended by CR LF.
    std::string text() const;
    // Replaces the entries by the file's lines (setText); FileError::open,
    // with the full path and the system's reason, when it cannot be read.
    void loadFromFile(const QString& path);
    // text() as the whole file (writeWholeFile); FileError::create when that
    // fails, the old file kept.
    void saveToFile(const QString& path) const;

private:
    std::vector<std::string> items_;
    bool sorted_;
    Duplicates duplicates_;
};
