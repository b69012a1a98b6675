// "&Read from INIs" from the main window's menu.
#include "tests/routes/ProgramFixture.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

TEST(ImportMenu, WithoutGameFilesEveryPriceBecomesItsBasePrice)
{
    Program program;
    program.show();
    program.main->ReadfromINIs1->trigger();
    EXPECT_EQ(program.dialogs.messages(),
              (std::vector<std::string>{"This may take some time.  Please wait.", "Complete."}));
    EXPECT_TRUE(program.dialogs.errors().empty());
    EXPECT_EQ(program.table.Commodities[0], "Alien Artifacts (270)");
    EXPECT_EQ(program.table.PriceTable[109][14], 425);
    EXPECT_EQ(program.table.SellsTable[109][14], '\0');
    EXPECT_FALSE(QFile::exists("Commodities.txt"));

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
    Program program;
    program.show();
    const TradeTable before = program.table;
    program.main->ReadfromINIs1->trigger();
    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"List index out of bounds (100)"});
    EXPECT_EQ(program.dialogs.messages(), std::vector<std::string>{"This may take some time.  Please wait."});
    EXPECT_EQ(program.table.PriceTable, before.PriceTable);
    EXPECT_EQ(program.table.SellsTable, before.SellsTable);
    EXPECT_EQ(program.table.Commodities.items(), before.Commodities.items());
}
