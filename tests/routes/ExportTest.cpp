// "&Export Data" and the save question when the main window closes.
#include "core/MasterData.h"
#include "platform/base/WholeFile.h"
#include "tests/routes/ProgramFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const char* const Overwrite =
    "Export data already exists!  This will overwrite the current external data file.  "
    "Are you sure you want to overwrite it?";
const char* const SaveChanges = "Would you like to save your changes to the data?";

// Renames the owner of location 0, Aberdeen Border Station. The flag is raised by hand because
// setting the list entry leaves it alone, and the save question at the close depends on it.
void editOwner(ProgramFixture& program, const std::string& owner)
{
    program.table.OwnedBy.set(0, owner);
    program.table.DataChanged = true;
}

} // namespace

TEST(Export, WithoutAFileWritesTheBuiltInDataExactly)
{
    ProgramFixture program;
    program.show();
    // Raised first, so that finding it false afterwards shows that the export cleared it.
    program.table.DataChanged = true;
    program.main->Export1->trigger();
    EXPECT_EQ(readWholeFile("ORV.Dat"), builtInMasterData());
    EXPECT_EQ(program.dialogs.messages(), std::vector<std::string>{"Export successful."});
    EXPECT_FALSE(program.table.DataChanged);
    EXPECT_EQ(program.main->windowTitle(), "Orvanel");
}

TEST(Export, AnExistingFileIsOverwrittenOnlyOnYes)
{
    writeBytes("ORV.Dat", builtInMasterData());
    ProgramFixture program;
    program.show();
    editOwner(program, "Zoners");

    // A no leaves both the file and DataChanged as they were, so the edit still counts as unsaved.
    program.dialogs.answer(false);
    program.main->Export1->trigger();
    EXPECT_EQ(program.dialogs.questions(), std::vector<std::string>{Overwrite});
    EXPECT_EQ(readWholeFile("ORV.Dat"), builtInMasterData());
    EXPECT_TRUE(program.table.DataChanged);

    // Drops what the first attempt recorded, so the checks below see the second attempt alone.
    program.dialogs.clear();
    program.dialogs.answer(true);
    program.main->Export1->trigger();
    EXPECT_NE(readWholeFile("ORV.Dat").find("Aberdeen Border Station,Zoners,"), std::string::npos);
    // Overwriting stays silent, unlike the export to a new file, which reports "Export
    // successful."
    EXPECT_TRUE(program.dialogs.messages().empty());
    EXPECT_FALSE(program.table.DataChanged);
}

// Runs each combination of file and answers through a program of its own. The window closes in all
// of them, even when the user saves but then declines to overwrite.
TEST(Export, CloseAsksToSaveOnlyAfterAnEdit)
{
    struct Case {
        const char* name;
        bool fileExists;
        std::vector<bool> answers;
        std::vector<std::string> questions;
        bool written;
    } cases[] = {
        {"no file, save", false, {true}, {SaveChanges}, true},
        {"no file, do not save", false, {false}, {SaveChanges}, false},
        {"file, save, overwrite", true, {true, true}, {SaveChanges, Overwrite}, true},
        {"file, save, keep the old file", true, {true, false}, {SaveChanges, Overwrite}, false},
        {"file, do not save", true, {false}, {SaveChanges}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have written the file, so each one sets up its own state before its
        // program is built.
        QFile::remove("ORV.Dat");
        if (c.fileExists)
            writeBytes("ORV.Dat", builtInMasterData());
        ProgramFixture program;
        program.show();
        editOwner(program, "Zoners");
        // Answers are used in the order they are queued: the first for saving, the second for
        // overwriting.
        for (bool answer : c.answers)
            program.dialogs.answer(answer);
        EXPECT_TRUE(program.close());
        EXPECT_EQ(program.dialogs.questions(), c.questions);
        // Looks for the edited owner, because the file's existence alone would not tell a new file
        // from the one put there before.
        const bool written = readWholeFile("ORV.Dat").find("Aberdeen Border Station,Zoners,") != std::string::npos;
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(QFile::exists("ORV.Ini"));
    }
}

TEST(Export, CloseAsksNothingWithoutAnEdit)
{
    ProgramFixture program;
    program.show();
    program.table.OwnedBy.set(0, "Changed by an import");  // the import leaves DataChanged alone
    EXPECT_TRUE(program.close());
    EXPECT_TRUE(program.dialogs.shown().empty());
    EXPECT_FALSE(QFile::exists("ORV.Dat"));
}

// A yes to both questions leads to a write that fails. The close must then be refused, or the edit
// would be lost with the window.
TEST(Export, AFailedExportDuringTheCloseKeepsTheWindowOpen)
{
    writeBytes("ORV.Dat", builtInMasterData());
    ProgramFixture program;
    program.show();
    editOwner(program, "Zoners");
    program.dialogs.answer(true);
    program.dialogs.answer(true);
    {
        // The limit ends with this block, so the second close further down can write the file in
        // full.
        const FileSizeLimit limit(2000);
        EXPECT_FALSE(program.close());
    }
    EXPECT_TRUE(program.main->isVisible());
    EXPECT_TRUE(program.table.DataChanged);
    // The failed write must leave the old file byte for byte, not a shortened one.
    EXPECT_EQ(readWholeFile("ORV.Dat"), builtInMasterData());
    ASSERT_EQ(program.dialogs.errors().size(), 1u);
    EXPECT_NE(program.dialogs.errors()[0].find("ORV.Dat"), std::string::npos);

    // The user can try again.
    program.dialogs.clear();
    // Both questions come again, since DataChanged is still set and the old file still exists.
    program.dialogs.answer(true);
    program.dialogs.answer(true);
    EXPECT_TRUE(program.close());
    EXPECT_NE(readWholeFile("ORV.Dat").find("Aberdeen Border Station,Zoners,"), std::string::npos);
}

// The same failure from the menu instead of the close: one error that names the full path and the
// system's reason, no success message, and the edit still marked as unsaved.
TEST(Export, AWriteCutShortIsReportedAndTheOldFileStays)
{
    writeBytes("ORV.Dat", builtInMasterData());
    ProgramFixture program;
    program.show();
    editOwner(program, "Zoners");
    program.dialogs.answer(true);
    {
        const FileSizeLimit limit(2000);
        program.main->Export1->trigger();
    }
    EXPECT_EQ(program.dialogs.errors(),
              std::vector<std::string>{"Cannot create file \"" + QDir::current().absoluteFilePath("ORV.Dat").toStdString()
                                       + "\". File too large"});
    EXPECT_TRUE(readWholeFile("ORV.Dat") == builtInMasterData());
    EXPECT_TRUE(program.dialogs.messages().empty());
    EXPECT_TRUE(program.table.DataChanged);
}

// Commas separate the fields of a line, so an owner containing one would shift every field after
// it. The export refuses and names the location concerned.
TEST(Export, DataTheFormatCannotHoldIsRefusedAndNothingIsWritten)
{
    ProgramFixture program;
    program.show();
    editOwner(program, "Zoners, Inc.");
    program.main->Export1->trigger();
    ASSERT_EQ(program.dialogs.errors().size(), 1u);
    EXPECT_NE(program.dialogs.errors()[0].find("Aberdeen Border Station"), std::string::npos);
    EXPECT_FALSE(QFile::exists("ORV.Dat"));
    EXPECT_TRUE(program.table.DataChanged);
}

TEST(Export, AfterAFailedLoadTheExportStopsBeforeWriting)
{
    writeBytes("ORV.Dat", "");
    ProgramFixture program;
    program.show();
    // Clears what start-up reported, so that the error checked below can only be the export's.
    program.dialogs.clear();
    // ORV.Dat exists, so the export asks about overwriting before it gets to the data.
    program.dialogs.answer(true);
    program.main->Export1->trigger();
    // Index 0 being out of bounds means the list has no entries at all; the export fails on it
    // before it touches the file.
    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"List index out of bounds (0)"});
    EXPECT_EQ(readWholeFile("ORV.Dat"), "");
}
