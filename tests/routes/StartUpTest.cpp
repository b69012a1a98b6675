// Start-up: the trade table loads from the built-in data or ORV.Dat, errors
// are reported and start-up goes on, and "makefiles" writes the dumps.
#include "core/MasterData.h"
#include "platform/base/WholeFile.h"
#include "platform/widgets/Chooser.h"
#include "tests/routes/ProgramFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The order matters twice: the expected line counts below are matched by position, and the dumps
// are written in this order.
const QStringList DumpFiles = {"Locations.txt", "OwnedBy.txt", "ShortOwnedBy.txt", "System.txt",
                               "Territory.txt", "ShortSystem.txt", "ShortTerritory.txt", "Ships.txt",
                               "Commodities.txt", "Data.txt"};

int lineCount(const QString& path)
{
    StringList lines;
    lines.loadFromFile(path);
    return lines.count();
}

} // namespace

TEST(StartUp, BuiltInDataFillsBothChoosersWithNothingChosen)
{
    ProgramFixture program;
    EXPECT_EQ(program.main->windowTitle(), "Orvanel");
    EXPECT_TRUE(program.dialogs.shown().empty());
    EXPECT_FALSE(program.table.DataChanged);
    for (Chooser* chooser : {program.main->JvComboBox1, program.main->JvComboBox2}) {
        ASSERT_EQ(chooser->entryCount(), 161);
        EXPECT_EQ(chooser->itemIndex(), -1);
        EXPECT_EQ(chooser->itemText(0).toStdString(), "Aberdeen Border Station");
        EXPECT_EQ(chooser->itemText(160).toStdString(), "Yukawa Shipyard");
    }
    // Planet Cambridge is location 109 and Gold is commodity 14, so this checks one price deep
    // inside the table.
    EXPECT_EQ(program.table.PriceTable[109][14], 543);
}

TEST(StartUp, ExternalDataReplacesTheBuiltInTable)
{
    std::string data = builtInMasterData();
    const std::string from = "Planet Cambridge,Police,";
    // Changes the owner of a single location, so the new value can only have come from the
    // external file.
    data.replace(data.find(from), from.size(), "Planet Cambridge,Zoners,");
    writeBytes("ORV.Dat", data);

    ProgramFixture program;
    EXPECT_EQ(program.main->windowTitle(), "Orvanel (External Data)");
    EXPECT_TRUE(program.dialogs.errors().empty());
    EXPECT_EQ(program.table.OwnedBy[109], "Zoners");
}

TEST(StartUp, FaultyExternalDataIsReportedAndStartUpGoesOn)
{
    const std::string data = builtInMasterData();
    // The data ends with a line break. Searching from size - 3 skips that one and finds the break
    // before the last line, and adding 2 steps over it to where the last line begins.
    const size_t lastLine = data.rfind("\r\n", data.size() - 3) + 2;
    // Each case stops the load at another point. The missing last location is asked for at index
    // 161, and the changed price is refused because "27x" is not a number.
    const struct {
        const char* name;
        std::string content;
        std::string error;
    } cases[] = {
        {"empty file", "", "List index out of bounds (1)"},
        {"one location missing", data.substr(0, lastLine), "List index out of bounds (161)"},
        {"bad price", std::string(data).replace(data.find(",270,,100,"), 10, ",27x,,100,"),
         "'27x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("ORV.Dat", c.content);
        ProgramFixture program;
        EXPECT_EQ(program.main->windowTitle(), "Orvanel (External Data)");
        EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{c.error});
        // A failed load leaves the choosers empty, but the window can still be shown.
        EXPECT_EQ(program.main->JvComboBox1->entryCount(), 0);
        program.show();
        EXPECT_TRUE(program.main->isVisible());
    }
}

TEST(StartUp, ADirectoryNamedOrvDatDoesNotCount)
{
    // Only a real file counts as external data, so the built-in table is used and the title stays
    // plain.
    QDir().mkdir("ORV.Dat");
    ProgramFixture program;
    EXPECT_EQ(program.main->windowTitle(), "Orvanel");
    EXPECT_TRUE(program.dialogs.errors().empty());
    EXPECT_EQ(program.main->JvComboBox1->entryCount(), 161);
}

TEST(StartUp, MakefilesWritesTheTenDumpsOnlyAsFirstArgument)
{
    {
        // Written with capitals to show that the case of the argument does not matter. Building
        // the program is enough to write the dumps.
        ProgramFixture program({"orvanel", "MakeFiles"});
        EXPECT_TRUE(program.dialogs.errors().empty());
    }
    // Matched to DumpFiles by position: 161 for lists with a line for each location, 43 systems, 8
    // territories and 38 commodities.
    const int expectedLines[] = {161, 161, 51, 161, 161, 43, 8, 161, 38, 161};
    for (int i = 0; i < DumpFiles.size(); ++i)
        EXPECT_EQ(lineCount(DumpFiles[i]), expectedLines[i]) << DumpFiles[i].toStdString();
    StringList data;
    data.loadFromFile("Data.txt");
    // Each commodity takes two fields, the price and then a Y if it is sold there. The last pair,
    // "17,Y,", is commodity 37, and an unsold one such as the first reads "270,,".
    EXPECT_EQ(data[0], "270,,100,,40,,120,,120,,750,,120,,100,,60,,40,,660,,225,,30,,60,,425,,383,Y,80,,40,,"
                       "180,,160,,150,,119,,320,,80,,210,,34,Y,79,,60,,5,,80,,419,,280,,120,,100,,5,,2,,140,,"
                       "17,Y,");
    EXPECT_EQ(readWholeFile("Locations.txt").substr(0, 25), "Aberdeen Border Station\r\n");

    // In the second list the word is there but stands one place too late.
    for (const QStringList& arguments : {QStringList{"orvanel"}, QStringList{"orvanel", "x", "makefiles"}}) {
        // The dumps of the earlier run must go first, or they would be taken for new ones.
        for (const QString& file : DumpFiles)
            QFile::remove(file);
        ProgramFixture program(arguments);
        for (const QString& file : DumpFiles)
            EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    }
}

TEST(StartUp, ADumpThatCannotBeWrittenIsReported)
{
    // The directory blocks the third dump, so the test can tell what happens before and after the
    // failure.
    QDir().mkdir("ShortOwnedBy.txt");
    ProgramFixture program({"orvanel", "makefiles"});
    ASSERT_EQ(program.dialogs.errors().size(), 1u);
    EXPECT_NE(program.dialogs.errors()[0].find("ShortOwnedBy.txt"), std::string::npos);
    EXPECT_TRUE(QFile::exists("OwnedBy.txt"));
    // The first failure ends the dumping, so the files after it are not written. The choosers,
    // which are filled later, stay empty too.
    EXPECT_FALSE(QFile::exists("System.txt"));
    EXPECT_EQ(program.main->JvComboBox1->entryCount(), 0);
}

// A dump smaller than Qt's write buffer, cut short by a file size limit.
TEST(StartUp, ADumpCutShortIsReportedAndTheOldFileStays)
{
    writeBytes("Locations.txt", "old dump\r\n");
    // Declared outside the block because the program and the limit both end with it, and the
    // checks should run without the limit.
    std::vector<std::string> errors;
    {
        // The 161 location names need more than 1000 bytes, so the very first dump does not fit.
        const FileSizeLimit limit(1000);
        ProgramFixture program({"orvanel", "makefiles"});
        errors = program.dialogs.errors();
    }
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot create file \""
                                               + QDir::current().absoluteFilePath("Locations.txt").toStdString()
                                               + "\". File too large"});
    // The old content must survive a write that fails halfway.
    EXPECT_EQ(readWholeFile("Locations.txt"), "old dump\r\n");
    EXPECT_FALSE(QFile::exists("OwnedBy.txt"));
}
