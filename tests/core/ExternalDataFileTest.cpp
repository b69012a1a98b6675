/*
 * Covers finding, loading and writing ORV.Dat in the current directory, including what is left
 * after a failure. Loading fills only the table's master data lines; nothing here parses them. The
 * tests create the file or a directory of the same name themselves, so they need a directory
 * without one at the start.
 */
#include "core/ExternalDataFile.h"
#include "core/MasterData.h"
#include "platform/base/Errors.h"
#include "platform/base/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(ExternalDataFile, OnlyARegularFileCounts)
{
    EXPECT_FALSE(externalDataFileExists());
    ASSERT_TRUE(QDir().mkdir("ORV.Dat"));
    EXPECT_FALSE(externalDataFileExists());
    ASSERT_TRUE(QDir().rmdir("ORV.Dat"));
    // An empty file is enough; the contents are not considered.
    writeBytes("ORV.Dat", "");
    EXPECT_TRUE(externalDataFileExists());
}

TEST(ExternalDataFile, LoadReplacesEveryLine)
{
    // Mixes LF, CR LF and a lone CR, and leaves the last line without an end.
    writeBytes("ORV.Dat", "header\nfirst\r\nsecond\rlast");
    TradeTable table;
    loadExternalDataFile(table);
    EXPECT_EQ(table.MasterDataFile.items(), (std::vector<std::string>{"header", "first", "second", "last"}));
}

TEST(ExternalDataFile, UnreadableFileLeavesTheBuiltInData)
{
    ASSERT_TRUE(QDir().mkdir("ORV.Dat"));
    TradeTable table;
    const std::string error = errorMessage<FileError>([&] { loadExternalDataFile(table); });
    EXPECT_NE(error.find(QDir::current().absoluteFilePath("ORV.Dat").toStdString()), std::string::npos) << error;
    EXPECT_EQ(table.MasterDataFile.text(), builtInMasterData());
}

TEST(ExternalDataFile, WriteStoresTheLinesWithCrLf)
{
    TradeTable table;
    writeExternalDataFile(table);
    EXPECT_EQ(readWholeFile("ORV.Dat"), builtInMasterData());

    // Writing less than before shows that no tail of the longer file remains.
    table.MasterDataFile.clear();
    table.MasterDataFile.add("shorter");
    writeExternalDataFile(table);
    EXPECT_EQ(readWholeFile("ORV.Dat"), "shorter\r\n");
}

TEST(ExternalDataFile, FailedWriteLeavesTheOldFileWhole)
{
    writeBytes("ORV.Dat", "old data\r\n");
    const TradeTable table;
    {
        // The built-in data is far longer than 1000 bytes, so the write fails. The block ends the
        // limit before the file is read back.
        const FileSizeLimit limit(1000);
        EXPECT_THROW(writeExternalDataFile(table), FileError);
    }
    EXPECT_EQ(readWholeFile("ORV.Dat"), "old data\r\n");
    // Nothing else may be left behind, such as a partly written second file.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"ORV.Dat"});
}

} // namespace
