// The route search through the main window: modes and counts, the guards,
// the rows, the reputation gate, the best deal and swap.
#include "platform/base/Collation.h"
#include "platform/widgets/CheckList.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/StatusBar.h"
#include "tests/routes/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

// Gold and Water are commodity indexes, the second subscript of PriceTable and SellsTable; the
// three names below them are location indexes, the first subscript.
constexpr int Gold = 14;
constexpr int Water = 37;
constexpr int Aberdeen = 0;         // Bretonia, Edinburgh
constexpr int PlanetCambridge = 109;
constexpr int PlanetManhattan = 124;

// Columns 0 to 6 hold start, destination, commodity, buying price, selling price, profit and
// percent. Column 7 holds what the run earns with the money and cargo entered.
std::string cell(TfMain& main, int row, int column) { return main.JvListView1->cellText(row, column); }

// Takes seven columns and leaves out column 7, which depends on money and cargo and not on the
// search alone.
std::vector<std::string> rowTexts(TfMain& main, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < 7; ++column)
        texts.push_back(cell(main, row, column));
    return texts;
}

// A table where only the given cells are sold, everything else costs 100.
void flattenTable(TradeTable& table)
{
    // With one price everywhere no run can profit, so the rows of a test come only from the prices
    // it changes afterwards.
    for (auto& row : table.PriceTable)
        row.fill(100);
    // A 'Y' marks a commodity as sold at a location; the zero character takes the mark away.
    for (auto& row : table.SellsTable)
        row.fill('\0');
}

// Works only while the side is in Single mode, where the position in the chooser is the location
// index itself. In the System and Territory modes the same number would pick another kind of
// entry.
void pickSingle(Chooser* chooser, int location) { chooser->setItemIndex(location); }

// The click runs the whole search before it returns, so tests can read the rows and panels
// straight away.
void compute(TfMain& main) { QTest::mouseClick(main.JvButton1, Qt::LeftButton); }

// GoogleTest builds a new fixture object for each test, so a test starts with its own program
// whose window is already shown.
class RouteSearchWindow : public testing::Test {
protected:
    RouteSearchWindow() { program.show(); }
    ProgramFixture program;
};

} // namespace

TEST_F(RouteSearchWindow, ModesSetTheChoosersAndTheCounts)
{
    TfMain& main = *program.main;
    QTest::mouseClick(main.StartSystem, Qt::LeftButton);
    EXPECT_EQ(main.JvComboBox1->entryCount(), 43);
    // The count is starts times destinations times 38 commodities. With no system chosen the start
    // list is empty, so 0 x 1 x 38 gives 0.
    EXPECT_EQ(main.ProStatusBar1->text(1), "0 Possible Trades");
    QTest::mouseClick(main.StartSingle, Qt::LeftButton);
    // Single mode puts one entry in the list even when nothing is chosen, namely "-1", so the
    // count is 1 x 1 x 38 = 38 and not 0.
    EXPECT_EQ(main.ProStatusBar1->text(1), "38 Possible Trades");
    EXPECT_EQ(main.StartSearchList.items(), std::vector<std::string>{"-1"});

    // Typing the beginning of a name in lower case is enough: the chooser completes it and moves
    // its index to the matching entry.
    QTest::keyClicks(main.JvComboBox1->lineEdit(), "planet man");
    EXPECT_EQ(main.JvComboBox1->itemIndex(), PlanetManhattan);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    // One start, 161 destinations and 38 commodities: 1 x 161 x 38 = 6118.
    EXPECT_EQ(main.ProStatusBar1->text(1), "6118 Possible Trades");
    QTest::mouseClick(main.StartAnywhere, Qt::LeftButton);
    // Both sides now cover the 161 locations: 161 x 161 x 38 = 984998. A location paired with
    // itself is counted too.
    EXPECT_EQ(main.ProStatusBar1->text(1), "984998 Possible Trades");
    EXPECT_EQ(main.JvComboBox1->entryCount(), 0);

    QTest::mouseClick(main.StartTerritory, Qt::LeftButton);
    QTest::keyClicks(main.JvComboBox1->lineEdit(), "Hispania");
    EXPECT_EQ(main.ProStatusBar1->text(1), "18354 Possible Trades");  // 3 x 161 x 38
    // A click on the mode already on keeps the chooser as it is.
    QTest::mouseClick(main.StartTerritory, Qt::LeftButton);
    EXPECT_EQ(main.JvComboBox1->text(), "Hispania");
}

TEST_F(RouteSearchWindow, SystemNamesMatchByExactText)
{
    TfMain& main = *program.main;
    QTest::mouseClick(main.StartSystem, Qt::LeftButton);
    main.JvComboBox1->lineEdit()->setText("new york");
    // FindRunNumbers rebuilds StartSearchList from the text now in the chooser. Neither another
    // case nor a trailing blank may match, though typing in the chooser is more lenient.
    main.FindRunNumbers();
    EXPECT_TRUE(main.StartSearchList.empty());
    main.JvComboBox1->lineEdit()->setText("New York ");
    main.FindRunNumbers();
    EXPECT_TRUE(main.StartSearchList.empty());
    main.JvComboBox1->lineEdit()->setText("New York");
    main.FindRunNumbers();
    // Without this check an empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(main.StartSearchList.empty());
    // The entries are location indexes written as text, so they are turned back into numbers to
    // look up the system of each.
    for (const std::string& entry : main.StartSearchList.items())
        EXPECT_EQ(program.table.Systems[std::stoi(entry)], "New York");
}

TEST_F(RouteSearchWindow, GuardsEndTheSearchSilently)
{
    TfMain& main = *program.main;
    // Money and cargo must both be above zero, or the first search would leave the best deal empty
    // and its clearing could not be seen.
    main.Money->setValue(1000);
    main.Cargo->setValue(10);
    // Fill the list once so the guards can be seen emptying it.
    pickSingle(main.JvComboBox1, PlanetCambridge);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    compute(main);
    ASSERT_GT(main.JvListView1->rowCount(), 0);
    ASSERT_FALSE(main.BestDeal->text().isEmpty());

    // The cases run in this order on one window, and each arrange step starts from the state the
    // one before it left behind.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"start text empty", [&] { main.JvComboBox1->setText(""); }},
        {"destination text empty", [&] {
             // Going from Anywhere to Single refills the destination chooser with nothing chosen.
             // The start is then chosen again, so that only the destination text is empty.
             QTest::mouseClick(main.DestSingle, Qt::LeftButton);
             pickSingle(main.JvComboBox1, PlanetCambridge);
         }},
        {"start typed but not chosen", [&] {
             // The destination goes back to Anywhere so that it cannot be what ends the search.
             QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
             main.JvComboBox1->setItemIndex(-1);
             // The text is no longer empty, so this case gets past a check for empty text; it is
             // the index -1 that leaves no location to search from.
             main.JvComboBox1->setText("Nowhere");
         }},
        {"system with no location", [&] {
             QTest::mouseClick(main.StartSystem, Qt::LeftButton);
             main.JvComboBox1->setItemIndex(0);
             program.table.Systems.set(0, "Renamed");  // no location bears the chosen name any more
             // Renames the system of the locations that belong to the chosen entry. The chooser
             // keeps its own text, so the start is filled in but its search list comes out empty.
             for (int l = 0; l < LocationCount; ++l)
                 if (program.table.Systems[l] == main.JvComboBox1->text())
                     program.table.Systems.set(l, "Renamed");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        compute(main);
        EXPECT_EQ(main.JvListView1->rowCount(), 0);
        EXPECT_TRUE(main.BestDeal->text().isEmpty());
        // The panels must be reset as well, or they would go on describing the earlier search
        // beside an empty list.
        EXPECT_EQ(main.ProStatusBar1->text(2), "0 Profitable Runs");
        EXPECT_EQ(main.ProStatusBar1->text(3), "00:00:00:000");
        EXPECT_TRUE(program.dialogs.shown().empty());
    }
}

TEST_F(RouteSearchWindow, RowsShowPricesProfitAndPercent)
{
    TfMain& main = *program.main;
    TradeTable& table = program.table;
    flattenTable(table);
    // The percent is the selling price times 100, divided by the buying price in whole numbers,
    // less 100. For 3 and 4 that is 400 / 3 = 133, so 33%; for 40 and 100 it is 250 - 100 = 150%.
    // A buying price of 0 cannot be divided by, so that row leaves the percent empty.
    const struct { int commodity, buy, sell; } runs[] = {{0, 2, 20}, {1, 40, 100}, {2, 3, 4}, {3, 0, 7}};
    for (const auto& run : runs) {
        table.PriceTable[Aberdeen][run.commodity] = run.buy;
        table.SellsTable[Aberdeen][run.commodity] = 'Y';
        // Only the price is set at the destination. It needs no 'Y' there, since the mark matters
        // for buying at the start.
        table.PriceTable[PlanetCambridge][run.commodity] = run.sell;
    }
    // Equal prices, and a destination that sells nothing but pays more.
    table.SellsTable[Aberdeen][4] = 'Y';
    pickSingle(main.JvComboBox1, Aberdeen);
    pickSingle(main.JvComboBox2, PlanetCambridge);
    compute(main);

    // Commodity 4 is sold at the start but costs 100 on both sides. A profit of 0 gives no row, so
    // four of the five goods on sale are listed.
    ASSERT_EQ(main.JvListView1->rowCount(), 4);
    const std::string start = "Aberdeen Border Station";
    const std::string dest = "Planet Cambridge";
    EXPECT_EQ(rowTexts(main, 0),
              (std::vector<std::string>{start, dest, table.Commodities[0], "2", "20", "18", "900%"}));
    EXPECT_EQ(rowTexts(main, 1),
              (std::vector<std::string>{start, dest, table.Commodities[1], "40", "100", "60", "150%"}));
    EXPECT_EQ(rowTexts(main, 2), (std::vector<std::string>{start, dest, table.Commodities[2], "3", "4", "1", "33%"}));
    EXPECT_EQ(rowTexts(main, 3), (std::vector<std::string>{start, dest, table.Commodities[3], "0", "7", "7", ""}));
    EXPECT_EQ(main.ProStatusBar1->text(2), "4 Profitable Runs");
}

TEST_F(RouteSearchWindow, SameLocationOnBothSidesGivesNoRow)
{
    TfMain& main = *program.main;
    pickSingle(main.JvComboBox1, PlanetCambridge);
    pickSingle(main.JvComboBox2, PlanetCambridge);
    compute(main);
    // The possible trades are counted from the sizes of the two lists, before locations are
    // compared, so the pair of a location with itself still counts as 1 x 1 x 38.
    EXPECT_EQ(main.ProStatusBar1->text(1), "38 Possible Trades");
    EXPECT_EQ(main.JvListView1->rowCount(), 0);
    EXPECT_EQ(main.ProStatusBar1->text(2), "0 Profitable Runs");
}

TEST_F(RouteSearchWindow, OverflowStopsTheSearchAndKeepsTheRowsSoFar)
{
    TfMain& main = *program.main;
    TradeTable& table = program.table;
    flattenTable(table);
    table.SellsTable[Aberdeen][0] = 'Y';
    table.SellsTable[Aberdeen][1] = 'Y';
    table.PriceTable[Aberdeen][0] = 1;
    table.PriceTable[Aberdeen][1] = 1;
    table.PriceTable[PlanetCambridge][0] = 21474836;  // the largest whose hundredfold fits
    // It is the selling price that is multiplied: 21474837 x 100 = 2147483700 is above 2147483647.
    // The profit of 21474836 times 100 would still fit, so this value tells the two ways of
    // reckoning apart.
    table.PriceTable[PlanetCambridge][1] = 21474837;
    pickSingle(main.JvComboBox1, Aberdeen);
    pickSingle(main.JvComboBox2, PlanetCambridge);
    // With this money and cargo the first row would make a best deal, so the empty box checked
    // below comes from the error and not from missing input.
    main.Money->setValue(100);
    main.Cargo->setValue(1);
    compute(main);

    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"Integer overflow"});
    ASSERT_EQ(main.JvListView1->rowCount(), 1);
    // 21474836 x 100 / 1 - 100 = 2147483500. This row was added before commodity 1 overflowed.
    EXPECT_EQ(cell(main, 0, 6), "2147483500%");
    EXPECT_EQ(main.JvListView1->verticalHeader()->count(), 1);  // the batch ended: the view shows the row
    // The error ends the search before the best deal is picked and the time is filled in.
    EXPECT_TRUE(main.BestDeal->text().isEmpty());
    EXPECT_EQ(main.ProStatusBar1->text(3), "00:00:00:000");
}

// The profitable-runs panel counts whole start and destination pairs: the row
// the overflowing pair added before its error is in the list, not in the count.
TEST_F(RouteSearchWindow, AfterAnOverflowTheCountIsThatOfTheLastFinishedPair)
{
    TfMain& main = *program.main;
    TradeTable& table = program.table;
    flattenTable(table);
    const int HFuel = 15;
    // Both commodities cost 1 everywhere, so only the prices raised below can give a row.
    for (auto& prices : table.PriceTable)
        prices[HFuel] = prices[Water] = 1;
    table.SellsTable[Aberdeen][HFuel] = 'Y';
    table.SellsTable[Aberdeen][Water] = 'Y';
    // Destinations are visited in ascending order, so the pairs with 5 and 10 are finished, with
    // one row each, before location 20 is reached.
    table.PriceTable[5][HFuel] = 2;
    table.PriceTable[10][HFuel] = 2;
    table.PriceTable[20][HFuel] = 2;          // a row, then in the same pair
    // Water has the higher index (37 against 15), so the pair with location 20 first adds its
    // HFuel row and then fails on 30000000 x 100.
    table.PriceTable[20][Water] = 30000000;   // a hundredfold beyond 32 bits
    pickSingle(main.JvComboBox1, Aberdeen);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    compute(main);

    EXPECT_EQ(program.dialogs.errors(), std::vector<std::string>{"Integer overflow"});
    // Three rows are listed, for destinations 5, 10 and 20, but the panel was last updated after
    // the pair with 10 and so says 2.
    EXPECT_EQ(main.JvListView1->rowCount(), 3);
    EXPECT_EQ(main.ProStatusBar1->text(2), "2 Profitable Runs");
}

TEST_F(RouteSearchWindow, UncheckedFactionsTakeNoPartOnEitherSide)
{
    TfMain& main = *program.main;
    // LongReps holds one character for each location, in index order: '1' lets the location take
    // part and '0' leaves it out.
    std::string longReps(LocationCount, '1');
    longReps[PlanetCambridge] = '0';
    main.formStorage().setStoredValue("LongReps", longReps);
    QTest::mouseClick(main.StartAnywhere, Qt::LeftButton);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    compute(main);
    // The warning comes when both sides are set to Anywhere.
    EXPECT_EQ(program.dialogs.messages(), std::vector<std::string>{"This may take a long time.  Please wait."});
    const int rows = main.JvListView1->rowCount();
    // Makes sure there are plenty of rows, so that the loops below really test something.
    ASSERT_GT(rows, 20000);
    for (int row = 0; row < rows; ++row) {
        ASSERT_NE(cell(main, row, 0), "Planet Cambridge");
        ASSERT_NE(cell(main, row, 1), "Planet Cambridge");
    }
    // Rows stand in start-location order.
    for (int row = 1; row < rows; ++row)
        ASSERT_LE(compareTextCase(cell(main, row - 1, 0), cell(main, row, 0)), 0) << row;
    // No pair failed here, so the panel and the number of rows agree.
    EXPECT_EQ(main.ProStatusBar1->text(2), std::to_string(rows) + " Profitable Runs");
}

TEST_F(RouteSearchWindow, BestDealPicksTheRunThatEarnsMost)
{
    TfMain& main = *program.main;
    TradeTable& table = program.table;
    flattenTable(table);
    table.SellsTable[Aberdeen][Gold] = 'Y';
    table.PriceTable[Aberdeen][Gold] = 300;
    table.PriceTable[PlanetCambridge][Gold] = 420;
    table.SellsTable[Aberdeen][Water] = 'Y';
    table.PriceTable[Aberdeen][Water] = 20;
    table.PriceTable[PlanetCambridge][Water] = 45;
    pickSingle(main.JvComboBox1, Aberdeen);
    pickSingle(main.JvComboBox2, PlanetCambridge);
    compute(main);
    // The rows are there, but without money and cargo no deal is picked, no row is selected and
    // column 7 stays empty.
    EXPECT_TRUE(main.BestDeal->text().isEmpty());  // no money yet
    EXPECT_EQ(main.JvListView1->selectedRow(), -1);
    EXPECT_EQ(cell(main, 0, 7), "");

    // Typing in the two entries is enough to pick the deal again; the search is not run a second
    // time.
    QTest::keyClicks(main.Money, "900");
    QTest::keyClicks(main.Cargo, "30");
    // The units bought are the smaller of the cargo and money / price. Water: min(30, 900 / 20 =
    // 45) = 30, times 25 is 750. Gold: min(30, 900 / 300 = 3) = 3, times 120 is 360. The number in
    // brackets is part of the commodity's name in the table, not a price set here.
    EXPECT_EQ(main.BestDeal->text(), "Water (30) - Buy:30 (750 Profit)");
    // Rows within a pair follow the commodity index, so Gold (14) is row 0 and Water (37) is row
    // 1.
    EXPECT_EQ(main.JvListView1->selectedRow(), 1);
    EXPECT_EQ(cell(main, 0, 7), "360");
    EXPECT_EQ(cell(main, 1, 7), "750");

    // With room for 2 units the profit on each unit decides: Gold earns 2 x 120 = 240 and Water
    // only 2 x 25 = 50.
    main.Cargo->setValue(2);
    EXPECT_EQ(main.BestDeal->text(), "Gold (425) - Buy:2 (240 Profit)");
    EXPECT_EQ(main.JvListView1->selectedRow(), 0);

    // Money below every price: the first row with nothing bought.
    main.Money->setValue(19);
    EXPECT_EQ(main.BestDeal->text(), "Gold (425) - Buy:0 (0 Profit)");
    EXPECT_EQ(main.JvListView1->selectedRow(), 0);

    // Cargo 0 keeps the box and the selection, and empties the totals.
    main.Cargo->setValue(0);
    EXPECT_EQ(main.BestDeal->text(), "Gold (425) - Buy:0 (0 Profit)");
    EXPECT_EQ(cell(main, 0, 7), "");
}

// Money and cargo may be typed up to the largest 32-bit value; a keystroke or
// paste beyond it is refused, so the entry shows the value the deal uses.
TEST_F(RouteSearchWindow, MoneyBeyond32BitsIsRefusedAndTheBestDealMatchesTheEntry)
{
    TfMain& main = *program.main;
    TradeTable& table = program.table;
    flattenTable(table);
    table.SellsTable[Aberdeen][Water] = 'Y';
    // Buying at 1 and selling at 2 makes units, cost and profit the same number, so the largest
    // 32-bit value can be reached without going past it.
    table.PriceTable[Aberdeen][Water] = 1;
    table.PriceTable[PlanetCambridge][Water] = 2;
    pickSingle(main.JvComboBox1, Aberdeen);
    pickSingle(main.JvComboBox2, PlanetCambridge);
    compute(main);
    // The old text is selected first so that the typing replaces it and does not add to it.
    main.Cargo->selectAll();
    QTest::keyClicks(main.Cargo, "2147483647");
    main.Money->selectAll();
    QTest::keyClicks(main.Money, "2147483647");
    const QString deal = QStringLiteral("Water (30) - Buy:2147483647 (2147483647 Profit)");
    EXPECT_EQ(main.Money->text(), "2147483647");
    EXPECT_EQ(main.BestDeal->text(), deal);

    QTest::keyClick(main.Money, Qt::Key_End);
    // An added 0 would make 21474836470, so the key is refused and the entry keeps its value.
    QTest::keyClick(main.Money, Qt::Key_0);
    EXPECT_EQ(main.Money->text(), "2147483647");
    main.Money->selectAll();
    QTest::keyClicks(main.Money, "2147483648");
    // Each key is judged by itself: the first nine digits are accepted, and the final 8 would make
    // 2147483648, one above the limit.
    EXPECT_EQ(main.Money->text(), "214748364");
    EXPECT_EQ(main.BestDeal->text(), "Water (30) - Buy:214748364 (214748364 Profit)");

    QApplication::clipboard()->setText(QStringLiteral("123456789012"));
    main.Cargo->selectAll();
    // A paste is taken or refused as a whole. The twelve digits are too many, so the cargo keeps
    // its old value and is not cut to the digits that would fit.
    QTest::keyClick(main.Cargo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(main.Cargo->text(), "2147483647");
    EXPECT_EQ(main.BestDeal->text(), "Water (30) - Buy:214748364 (214748364 Profit)");
}

TEST_F(RouteSearchWindow, EqualTotalsGoToTheRowShownFirst)
{
    TfMain& main = *program.main;
    TradeTable& table = program.table;
    flattenTable(table);
    // Both commodities earn min(5, 1000 / 10) x 10 = 50, so only the order of the rows can decide
    // between them.
    for (int commodity : {3, 5}) {
        table.SellsTable[Aberdeen][commodity] = 'Y';
        table.PriceTable[Aberdeen][commodity] = 10;
        table.PriceTable[PlanetCambridge][commodity] = 20;
    }
    pickSingle(main.JvComboBox1, Aberdeen);
    pickSingle(main.JvComboBox2, PlanetCambridge);
    main.Money->setValue(1000);
    main.Cargo->setValue(5);
    compute(main);
    EXPECT_EQ(main.JvListView1->selectedRow(), 0);
    EXPECT_EQ(main.BestDeal->text().toStdString(), table.Commodities[3] + " - Buy:5 (50 Profit)");
    // After sorting by commodity descending, the other row is shown first.
    main.JvListView1->clickColumnTitle(2);
    // The first click on a column title sorts ascending and the second turns the order round.
    main.JvListView1->clickColumnTitle(2);
    // Picks the deal again over the rows in their present order. The tie now goes to commodity 5,
    // so the rule follows the rows as shown and not the order in which they were found.
    main.BestDealClick();
    EXPECT_EQ(main.BestDeal->text().toStdString(), table.Commodities[5] + " - Buy:5 (50 Profit)");
}

TEST_F(RouteSearchWindow, SwapExchangesModesAndEntriesAndSearchesAgain)
{
    TfMain& main = *program.main;
    ModeButton* startButtons[] = {main.StartSingle, main.StartSystem, main.StartTerritory, main.StartAnywhere};
    ModeButton* destButtons[] = {main.DestSingle, main.DestSystem, main.DestTerritory, main.DestAnywhere};
    // Indexed by mode: a location for Single, a position in the system list, a position in the
    // territory list, and -1 for Anywhere, whose chooser has no entries.
    const int entryFor[] = {PlanetCambridge, 4, 1, -1};
    // Gives the position of the button that is on, in the same order as entryFor, or -1 if none
    // is.
    auto modeOn = [](ModeButton* const* buttons) {
        for (int m = 0; m < 4; ++m)
            if (buttons[m]->isOn())
                return m;
        return -1;
    };
    for (int startMode = 0; startMode < 4; ++startMode) {
        for (int destMode = 0; destMode < 4; ++destMode) {
            SCOPED_TRACE(testing::Message() << "start mode " << startMode << ", destination mode " << destMode);
            // The modes must be set before the entries, because a change of mode refills the
            // chooser and would lose an entry chosen earlier.
            startButtons[startMode]->setOn(true);
            destButtons[destMode]->setOn(true);
            main.JvComboBox1->setItemIndex(entryFor[startMode]);
            // Single to Single needs two different locations, since a location paired with itself
            // gives no rows and the row check below would fail.
            main.JvComboBox2->setItemIndex(destMode == 0 ? Aberdeen : entryFor[destMode]);
            const std::string startText = main.JvComboBox1->text();
            const std::string destText = main.JvComboBox2->text();
            // The sixteen combinations share one window, so the messages are cleared to count only
            // those of the next swap.
            program.dialogs.clear();

            QTest::mouseClick(main.JvButton2, Qt::LeftButton);
            EXPECT_EQ(modeOn(startButtons), destMode);
            EXPECT_EQ(modeOn(destButtons), startMode);
            EXPECT_EQ(main.JvComboBox1->text(), destText);
            EXPECT_EQ(main.JvComboBox2->text(), startText);
            // A swap starts a search by itself, so the warning shows once when both sides are
            // Anywhere and not otherwise.
            EXPECT_EQ(program.dialogs.messages().size(), startMode == 3 && destMode == 3 ? 1u : 0u);
            const int rowsAfterOneSwap = main.JvListView1->rowCount();
            if (startMode != 3 || destMode != 3) {
                EXPECT_GT(rowsAfterOneSwap, 0);
            }

            // A second swap must undo the first, which shows that neither side lost its mode or
            // entry on the way.
            QTest::mouseClick(main.JvButton2, Qt::LeftButton);
            EXPECT_EQ(modeOn(startButtons), startMode);
            EXPECT_EQ(modeOn(destButtons), destMode);
            EXPECT_EQ(main.JvComboBox1->text(), startText);
            EXPECT_EQ(main.JvComboBox2->text(), destText);
        }
    }
}

TEST_F(RouteSearchWindow, SwapWithNothingChosenEmptiesTheList)
{
    TfMain& main = *program.main;
    pickSingle(main.JvComboBox2, PlanetCambridge);
    // After the swap the destination is the empty side, so the search that follows ends without
    // rows and without a dialog.
    QTest::mouseClick(main.JvButton2, Qt::LeftButton);
    EXPECT_EQ(main.JvComboBox1->itemIndex(), PlanetCambridge);
    EXPECT_EQ(main.JvComboBox2->itemIndex(), -1);
    EXPECT_EQ(main.JvListView1->rowCount(), 0);
    EXPECT_TRUE(program.dialogs.shown().empty());
}

TEST_F(RouteSearchWindow, ACloseDuringTheSearchWaitsForItsEnd)
{
    // The warning is shown while the search is under way, which makes it the place from which a
    // test can close the window in the middle of a search.
    struct ClosingDialogs : ScriptedDialogs {
        TfMain* main = nullptr;
        bool visibleAfterClose = false;
        void showMessage(const QString& text) override
        {
            ScriptedDialogs::showMessage(text);
            main->close();
            // Read straight after close() returns: still being visible means that the close was
            // put off.
            visibleAfterClose = main->isVisible();
        }
    } closing;
    closing.main = program.main.get();
    TfMain& main = *program.main;
    QTest::mouseClick(main.StartAnywhere, Qt::LeftButton);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    compute(main);
    EXPECT_TRUE(closing.visibleAfterClose);
    // The search ran on to its full result, and the close took effect before the click returned.
    EXPECT_GT(main.JvListView1->rowCount(), 20000);
    EXPECT_FALSE(main.isVisible());
}

TEST_F(RouteSearchWindow, FactionsUncheckedInTheReputationWindowLeaveEverySearch)
{
    TfMain& main = *program.main;
    TfRepInfo& reputations = *program.repInfo;
    main.Reputations1->trigger();
    ASSERT_TRUE(reputations.isVisible());
    // Checks the whole list first, so that the police are the only faction left out afterwards.
    QTest::mouseClick(reputations.Button1, Qt::LeftButton);  // "Check &All"
    // Looks the faction up by its text, so the test does not depend on its position; -1 means that
    // it is not in the list.
    const int police = [&] {
        for (int i = 0; i < reputations.JvCheckListBox1->itemCount(); ++i)
            if (reputations.JvCheckListBox1->itemText(i) == "Police")
                return i;
        return -1;
    }();
    ASSERT_GE(police, 0);
    reputations.JvCheckListBox1->setChecked(police, false);

    QTest::mouseClick(main.StartAnywhere, Qt::LeftButton);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    compute(main);
    const int rowsWhileOpen = main.JvListView1->rowCount();  // marks count only once the window hides

    // The same action opens and hides the window. Hiding it is what hands the marks over to the
    // search.
    main.Reputations1->trigger();
    ASSERT_FALSE(reputations.isVisible());
    compute(main);
    const int rows = main.JvListView1->rowCount();
    ASSERT_GT(rows, 0);
    // The same search gives fewer rows once the police locations are left out.
    EXPECT_LT(rows, rowsWhileOpen);
    // The rows show names and not indexes, so the police locations are gathered by name for
    // comparison.
    std::set<std::string> policeLocations;
    for (int l = 0; l < LocationCount; ++l)
        if (program.table.OwnedBy[l] == "Police")
            policeLocations.insert(program.table.Locations[l]);
    // If no location belonged to the police, the loop below would pass without testing anything.
    ASSERT_FALSE(policeLocations.empty());
    for (int row = 0; row < rows; ++row) {
        ASSERT_EQ(policeLocations.count(cell(main, row, 0)), 0u) << row;
        ASSERT_EQ(policeLocations.count(cell(main, row, 1)), 0u) << row;
    }
}
