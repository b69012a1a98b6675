// "&Read from INIs" from the main window's menu.
#include "core/MasterData.h"
#include "platform/base/WholeFile.h"
#include "tests/gameimport/GameImportTestData.h"
#include "tests/routes/ProgramFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Index of the location in PriceTable and SellsTable.
constexpr int PlanetCambridge = 109;
const std::string PleaseWait = "This may take some time.  Please wait.";

// The built-in goods, and a market file that doubles the price of gold at
// Planet Manhattan.
void writeGameFiles()
{
    writeBytes("Goods.ini.txt", goodsFileText(builtInGoods()));
    // The last value of the entry multiplies the base price: 425 * 2 = 850, the price the import
    // test expects at Planet Manhattan.
    writeBytes("market_commodities.ini.txt",
               "[BaseGood]\r\nbase = li01_01_base\r\nMarketGood = commodity_gold, 0, -1, 1, 500, 0, 2\r\n\r\n");
}

// Exports the table and returns the file's text, which lets a test compare the whole table at
// once. The queued yes serves the calls that find an ORV.Dat already there.
std::string exported(ProgramFixture& program)
{
    program.dialogs.answer(true);  // overwrite
    program.main->Export1->trigger();
    return readWholeFile("ORV.Dat");
}

} // namespace

TEST(ImportMenu, WithoutGameFilesTellsWhatIsMissingAndChangesNothing)
{
    ProgramFixture program;
    program.show();
    const std::string before = exported(program);
    // Removes the traces of the export above, so the messages and errors checked below come from
    // the import alone.
    program.dialogs.clear();

    program.main->ReadfromINIs1->trigger();

    EXPECT_EQ(program.dialogs.errors(),
              std::vector<std::string>{"Cannot import: \"Goods.ini.txt\" and \"market_commodities.ini.txt\" are not "
                                       "in the working directory ("
                                       + QDir::toNativeSeparators(QDir::currentPath()).toStdString() + ")."});
    EXPECT_TRUE(program.dialogs.messages().empty());
    // The built-in values: an import that had gone ahead would have replaced them, as the next
    // test shows with 425 and no sale.
    EXPECT_EQ(program.table.PriceTable[PlanetCambridge][Gold], 543);
    EXPECT_EQ(program.table.SellsTable[PlanetCambridge][Gold], 'Y');
    EXPECT_FALSE(QFile::exists("Commodities.txt"));
    // The two gold cells are only a sample; comparing the exports covers everything else the file
    // holds.
    EXPECT_TRUE(exported(program) == before);
}

TEST(ImportMenu, ASuccessfulImportCompletesAndAsksNothingAtTheClose)
{
    ProgramFixture program;
    program.show();
    writeGameFiles();
    program.main->ReadfromINIs1->trigger();
    EXPECT_EQ(program.dialogs.messages(), (std::vector<std::string>{PleaseWait, "Complete."}));
    EXPECT_TRUE(program.dialogs.errors().empty());
    // The table gets the readable name, while Commodities.txt keeps the game's own spelling,
    // alien_artifacts.
    EXPECT_EQ(program.table.Commodities[0], "Alien Artifacts (270)");
    EXPECT_EQ(program.table.PriceTable[PlanetManhattan][Gold], 850);
    EXPECT_EQ(program.table.SellsTable[PlanetManhattan][Gold], 'Y');
    // The market file has no entry for Planet Cambridge, so its gold falls back to the base price
    // of 425, and the '\0' marks it as not sold there.
    EXPECT_EQ(program.table.PriceTable[PlanetCambridge][Gold], 425);
    EXPECT_EQ(program.table.SellsTable[PlanetCambridge][Gold], '\0');
    // The first line is 21 characters and its line break 2, hence 23.
    EXPECT_EQ(readWholeFile("Commodities.txt").substr(0, 23), "alien_artifacts (270)\r\n");

    // The import leaves DataChanged alone, so closing asks nothing.
    EXPECT_TRUE(program.close());
    EXPECT_EQ(program.dialogs.questions(), std::vector<std::string>{});
}

TEST(ImportMenu, AFailedImportIsReportedAndChangesNothing)
{
    std::string goods;
    for (int line = 0; line < 100; ++line)
        goods += "filler line\r\n";  // far fewer than the 615 lines a goods file needs
    writeBytes("Goods.ini.txt", goods);
    writeBytes("market_commodities.ini.txt", "");
    ProgramFixture program;
    program.show();
    // A copy taken before the import, to compare the table with afterwards.
    const TradeTable before = program.table;
    program.main->ReadfromINIs1->trigger();
    // The 100 lines have the indexes 0 to 99, so 100 is the first one past the end.
    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"List index out of bounds (100)"});
    // The request to wait appears before the files are read, so it shows even for a failed import;
    // "Complete." must not follow.
    EXPECT_EQ(program.dialogs.messages(), std::vector<std::string>{PleaseWait});
    EXPECT_EQ(program.table.PriceTable, before.PriceTable);
    EXPECT_EQ(program.table.SellsTable, before.SellsTable);
    EXPECT_EQ(program.table.Commodities.items(), before.Commodities.items());
}

// "Commodities.txt" is the import's last write: when it fails, the import
// fails and the table stays as it was.
TEST(ImportMenu, ACommoditiesFileThatCannotBeWrittenFailsTheImport)
{
    // Old content to recognise afterwards: the failed write must not replace or shorten it.
    writeBytes("Commodities.txt", "old\r\n");
    ProgramFixture program;
    program.show();
    writeGameFiles();
    const TradeTable before = program.table;
    {
        // Only the import runs under the limit. The game files are written before it, as they
        // would be cut short too.
        const FileSizeLimit limit(100);
        program.main->ReadfromINIs1->trigger();
    }
    EXPECT_EQ(program.dialogs.errors(),
              std::vector<std::string>{"Cannot create file \""
                                       + QDir::current().absoluteFilePath("Commodities.txt").toStdString()
                                       + "\". File too large"});
    EXPECT_EQ(program.dialogs.messages(), std::vector<std::string>{PleaseWait});
    EXPECT_EQ(readWholeFile("Commodities.txt"), "old\r\n");
    // By the time this write fails the import has worked out its new prices, so these checks show
    // that none of them reached the table.
    EXPECT_EQ(program.table.PriceTable, before.PriceTable);
    EXPECT_EQ(program.table.SellsTable, before.SellsTable);
    EXPECT_EQ(program.table.Commodities.items(), before.Commodities.items());
}
