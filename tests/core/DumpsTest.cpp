/*
 * Checks when the dump files are asked for, what they contain and how a failed write ends. Each
 * writing test loads the built-in data, calls writeDumps() and reads the results from the current
 * directory. That directory must start out empty, since one test counts all files in it and
 * another makes a directory under a dump's name.
 */
#include "core/Dumps.h"
#include "core/MasterData.h"
#include "platform/base/Errors.h"
#include "platform/base/WholeFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(Dumps, WantedOnlyForMakefilesAsTheFirstArgument)
{
    // The first list entry is the program's name, so the word is looked for only in the second,
    // whole and in either case. Unicode case folding turns the Kelvin sign into a "k", so a
    // comparison that folds beyond ASCII would wrongly accept that entry.
    const std::pair<QStringList, bool> cases[] = {
        {{"orvanel"}, false},
        {{"orvanel", "makefiles"}, true},
        {{"orvanel", "MAKEFILES"}, true},
        {{"orvanel", "MakeFiles", "more"}, true},
        {{"orvanel", "other", "makefiles"}, false},
        {{"orvanel", "makefiles "}, false},
        {{"orvanel", "make"}, false},
        {{"orvanel", QString::fromUtf8("MA\u212AEFILES")}, false}, // Kelvin sign, not the letter K
        {{}, false},
    };
    for (const auto& [arguments, wanted] : cases)
        EXPECT_EQ(wantsDumps(arguments), wanted) << arguments.join(' ').toStdString();
}

TEST(Dumps, WritesEveryListOfTheBuiltInData)
{
    TradeTable table;
    readMasterData(table);
    writeDumps(table);

    // Full lists have one line per location, short lists one per distinct value.
    const std::tuple<const char*, const StringList*, int> dumps[] = {
        {"Locations.txt", &table.Locations, 161},       {"OwnedBy.txt", &table.OwnedBy, 161},
        {"ShortOwnedBy.txt", &table.ShortOwnedBy, 51},  {"System.txt", &table.Systems, 161},
        {"Territory.txt", &table.Territory, 161},       {"ShortSystem.txt", &table.ShortSystems, 43},
        {"ShortTerritory.txt", &table.ShortTerritory, 8}, {"Ships.txt", &table.Ships, 161},
        {"Commodities.txt", &table.Commodities, 38},    {"Data.txt", &table.Data, 161},
    };
    for (const auto& [fileName, list, lineCount] : dumps) {
        SCOPED_TRACE(fileName);
        const std::string bytes = readWholeFile(fileName);
        EXPECT_EQ(bytes, list->text());
        // Counting LF bytes shows that the last line is ended too.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), lineCount);
    }
    EXPECT_EQ(readWholeFile("Data.txt").substr(0, 22), "270,,100,,40,,120,,120");
    // No file beyond the ten listed.
    EXPECT_EQ(QDir().entryList(QDir::Files).size(), 10);
}

TEST(Dumps, StopsAtTheFirstFileThatCannotBeWritten)
{
    TradeTable table;
    readMasterData(table);
    // A directory of that name makes opening the file for writing fail.
    ASSERT_TRUE(QDir().mkdir("System.txt"));
    const std::string error = errorMessage<FileError>([&] { writeDumps(table); });
    EXPECT_NE(error.find(QDir::current().absoluteFilePath("System.txt").toStdString()), std::string::npos) << error;
    // These come before System.txt in writing order and stay on disk after the failure.
    for (const char* written : {"Locations.txt", "OwnedBy.txt", "ShortOwnedBy.txt"})
        EXPECT_TRUE(QFile::exists(written)) << written;
    for (const char* notWritten : {"Territory.txt", "Data.txt"})
        EXPECT_FALSE(QFile::exists(notWritten)) << notWritten;
}

} // namespace
