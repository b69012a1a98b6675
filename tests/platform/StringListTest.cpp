/*
 * Pins down how StringList stores, sorts and copies lines, turns them into text and files, and
 * reports failures. Sorting and the duplicates setting decide where add puts an entry and whether
 * it is kept, and assign and loadFromFile replace the old entries under those same settings. The
 * file tests use relative names in the current directory, while the error messages are expected to
 * give the absolute path.
 */
#include "platform/base/Errors.h"
#include "platform/base/StringList.h"
#include "platform/base/WholeFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(StringList, UnsortedKeepsOrderAndDuplicates)
{
    StringList list;
    EXPECT_EQ(list.add("b"), 0);
    EXPECT_EQ(list.add("a"), 1);
    EXPECT_EQ(list.add("b"), 2);
    EXPECT_EQ(list.items(), (Lines{"b", "a", "b"}));
    list.set(1, "c");
    EXPECT_EQ(list[1], "c");
}

TEST(StringList, AccessOutsideTheListNamesTheIndex)
{
    StringList list;
    list.add("only");
    expectError<ListIndexError>([&] { (void)list[1]; }, "List index out of bounds (1)");
    expectError<ListIndexError>([&] { (void)list[-1]; }, "List index out of bounds (-1)");
    expectError<ListIndexError>([&] { list.set(161, "x"); }, "List index out of bounds (161)");
    // The index is kept at its full 64 bits. Cut down to 32 it would become -1 and the message
    // would name the wrong place.
    expectError<ListIndexError>([&] { (void)list[std::numeric_limits<long long>::max()]; },
                                "List index out of bounds (9223372036854775807)");
    StringList empty;
    expectError<ListIndexError>([&] { (void)empty[0]; }, "List index out of bounds (0)");
}

TEST(StringList, SortedIgnoringDuplicatesDropsEqualEntries)
{
    StringList owners(true, StringList::Duplicates::Ignore);
    EXPECT_EQ(owners.add("Police"), 0);
    // Case does not count, so this equals "Police" and is dropped; -1 says that nothing was added.
    EXPECT_EQ(owners.add("police"), -1);
    // add returns the place the entry was sorted into, not the end of the list.
    EXPECT_EQ(owners.add("Navy"), 0);
    EXPECT_EQ(owners.add("N/A"), 0);
    EXPECT_EQ(owners.add("Naval Forces"), 1);
    EXPECT_EQ(owners.items(), (Lines{"N/A", "Naval Forces", "Navy", "Police"}));
    // Writing to a chosen place could break the order, so a sorted list refuses it.
    expectError<SortedListError>([&] { owners.set(0, "x"); }, "Operation not allowed on sorted list");
}

TEST(StringList, SortedAcceptingDuplicatesPutsEqualEntriesAfterTheirEquals)
{
    StringList captions(true, StringList::Duplicates::Accept);
    for (const char* caption : {"gold (425)", "Freeport 2", "GOLD (425)", "Freeport 10", "Gold (425)", "alpha"})
        captions.add(caption);
    // Digits compare as characters, so "Freeport 10" comes before "Freeport 2". The three golds
    // are equal and stay in the order they were added.
    EXPECT_EQ(captions.items(), (Lines{"alpha", "Freeport 10", "Freeport 2", "gold (425)", "GOLD (425)", "Gold (425)"}));
}

TEST(StringList, SwitchingSortingOnSortsStablyAndOffKeepsPlaces)
{
    StringList list;
    for (const char* text : {"b", "B", "a", "c"})
        list.add(text);
    list.setSorted(true);
    EXPECT_EQ(list.items(), (Lines{"a", "b", "B", "c"}));
    list.setSorted(false);
    // Would sort first, but with sorting off it goes to the end and the sorted entries stay put.
    list.add("0");
    EXPECT_EQ(list.items(), (Lines{"a", "b", "B", "c", "0"}));
    list.set(0, "z");
    EXPECT_EQ(list[0], "z");
}

TEST(StringList, AssignCopiesEntriesUnderItsOwnSettings)
{
    StringList source;
    for (const char* text : {"b", "a", "B"})
        source.add(text);
    StringList sortedUnique(true, StringList::Duplicates::Ignore);
    sortedUnique.add("old");
    sortedUnique.assign(source);
    // "old" is gone, and "B" was dropped as equal to the "b" copied before it.
    EXPECT_EQ(sortedUnique.items(), (Lines{"a", "b"}));
    // Assigning a list to itself must not empty it before its entries are copied.
    source.assign(source);
    EXPECT_EQ(source.items(), (Lines{"b", "a", "B"}));
}

TEST(StringList, SetTextSplitsAtEveryKindOfLineEnd)
{
    // CR LF is one line end but LF CR is two, which gives an empty line between. A line end at the
    // close of the text starts no further line. A NUL ends the text, so those cases pass their
    // length to get the bytes behind it into the string.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {std::string("\0a", 2), {}},
        {" a ,\xFC\x81\x9D ", {" a ,\xFC\x81\x9D "}},
    };
    for (const auto& [text, lines] : cases) {
        StringList list;
        // Must be gone afterwards, even when the new text has no lines.
        list.add("stale");
        list.setText(text);
        EXPECT_EQ(list.items(), lines) << testing::PrintToString(text);
    }
}

TEST(StringList, TextEndsEveryLineWithCrLf)
{
    StringList list;
    EXPECT_EQ(list.text(), "");
    list.setText("a\nb\r\rc");
    // The two CRs enclose an empty line, which is written as a bare CR LF.
    EXPECT_EQ(list.text(), "a\r\nb\r\n\r\nc\r\n");
}

TEST(StringList, SavesAndLoadsFilesByteForByte)
{
    StringList list;
    list.setText("L\xFC" "beck Border Station,Police,\r\n\r\nlast");
    list.saveToFile("out.txt");
    // The last line had no line end when it was set and gains one in the file.
    EXPECT_EQ(readWholeFile("out.txt"), "L\xFC" "beck Border Station,Police,\r\n\r\nlast\r\n");

    StringList sorted(true, StringList::Duplicates::Ignore);
    writeBytes("in.txt", "b\na\rB\r\n");
    sorted.loadFromFile("in.txt");
    EXPECT_EQ(sorted.items(), (Lines{"a", "b"}));
}

TEST(StringList, LoadsBinaryInputWithoutFault)
{
    std::string bytes;
    // 7919 shares no factor with 255, so any 255 steps in a row give each value from 1 to 255
    // once. NUL is left out because it would end the text.
    for (int i = 0; i < 100000; ++i)
        bytes += static_cast<char>((i * 7919 + 13) % 255 + 1); // every byte but NUL
    writeBytes("binary.bin", bytes);
    StringList list;
    list.loadFromFile("binary.bin");
    EXPECT_GT(list.count(), 0);
    // Every byte that is no line end is kept.
    size_t kept = 0;
    for (const std::string& line : list.items())
        kept += line.size();
    EXPECT_EQ(kept, bytes.size() - static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(),
                                       [](char c) { return c == '\r' || c == '\n'; })));
}

TEST(StringList, FileErrorsNameTheFullPathAndTheReason)
{
    const std::string dir = QDir::current().absolutePath().toStdString();
    StringList list;
    list.add("line");

    const std::string missing = errorMessage<FileError>([&] { list.loadFromFile("missing.txt"); });
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message; the reason that follows comes from outside and is only checked to be there.
    EXPECT_EQ(missing.rfind("Cannot open file \"" + dir + "/missing.txt\". ", 0), 0u) << missing;
    EXPECT_GT(missing.size(), ("Cannot open file \"" + dir + "/missing.txt\". ").size()) << "reason missing";

    ASSERT_TRUE(QDir().mkdir("folder"));
    const std::string folder = errorMessage<FileError>([&] { list.loadFromFile("folder"); });
    EXPECT_EQ(folder.rfind("Cannot open file \"" + dir + "/folder\". ", 0), 0u) << folder;
    // Neither failed load has touched the entries.
    EXPECT_EQ(list.items(), (Lines{"line"}));

    const std::string onDirectory = errorMessage<FileError>([&] { list.saveToFile("folder"); });
    EXPECT_EQ(onDirectory.rfind("Cannot create file \"" + dir + "/folder\". ", 0), 0u) << onDirectory;

    writeBytes("plain", "keep");
    // A file stands where the path needs a folder, so nothing can be created below it.
    const std::string underFile = errorMessage<FileError>([&] { list.saveToFile("plain/out.txt"); });
    EXPECT_EQ(underFile.rfind("Cannot create file \"" + dir + "/plain/out.txt\". ", 0), 0u) << underFile;
    EXPECT_EQ(readWholeFile("plain"), "keep");
}

} // namespace
