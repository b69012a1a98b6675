// The Commodity Info and Location Info windows through their real widgets:
// the rows a pick lists, and the double-click that opens the Edit Value
// window on a row's cell. The two are counterparts, so most cases run on both.
#include "windows/ComInfoWindow.h"
#include "windows/EditValueWindow.h"
#include "windows/LocInfoWindow.h"

#include "core/MasterData.h"
#include "core/TradeTable.h"
#include "platform/base/Collation.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ReportList.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Positions in the table, not rows of a list: the lists can be sorted, so the tests find rows by
// their caption.
constexpr int PlanetCambridge = 109;
constexpr int Gold = 14;

// Searches the first column and returns the first match in the order now shown, or -1. The result
// is outdated once the list is sorted or filled again.
int rowOf(const ReportList& list, const std::string& caption)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cellText(row, 0) == caption)
            return row;
    }
    return -1;
}

// The row is scrolled into view first, since visualRect gives viewport coordinates and a click at
// a row outside the viewport would miss it. A caption that is not listed fails here and sends no
// click.
void doubleClickRow(ReportList& list, const std::string& caption)
{
    const int row = rowOf(list, caption);
    ASSERT_GE(row, 0) << caption;
    const QModelIndex index = list.reportModel()->index(row, 0);
    list.scrollTo(index);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void clickColumnTitle(ReportList& list, int column)
{
    QHeaderView* titles = list.horizontalHeader();
    // The click goes to the header's viewport, so the x position has to be in its coordinates.
    // Five pixels from the left edge is inside the title.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(column) + 5, titles->height() / 2));
}

void retype(Chooser& chooser, const char* text)
{
    // Selecting everything makes the first typed character replace the old text. The keys then
    // arrive one by one, which lets the chooser complete the text to an entry: typing is how these
    // tests pick.
    chooser.lineEdit()->selectAll();
    QTest::keyClicks(&chooser, text);
}

// Returns the cells from top to bottom as shown, so a comparison checks the order of the rows as
// well as their content.
std::vector<std::string> column(const ReportList& list, int column)
{
    std::vector<std::string> cells;
    for (int row = 0; row < list.rowCount(); ++row)
        cells.push_back(list.cellText(row, column));
    return cells;
}

// The program's lookup windows and editor on the built-in data.
struct Lookups {
    Lookups() { readMasterData(table); }

    ScriptedDialogs boxes;
    // The three windows are built on this one table, so it must be declared before them. A price
    // applied in the editor is thereby the price a lookup window reads at its next fill.
    TradeTable table;
    TfComInfo comInfo{table};
    TfLocInfo locInfo{table};
    TfEditValue editor{table};
};

// One lookup window as the shared cases drive it: what to pick, and two
// rows whose cells the double-click opens.
struct Lookup {
    // The pointers refer into a Lookups object and own nothing, so that object has to outlive
    // every Lookup made from it.
    const char* name;
    SecondaryWindow* window;
    Chooser* chooser;
    ReportList* list;
    const char* typed;       // completes to the entry for the cell below
    const char* goldAtPlanetCambridge; // the row of that cell
    const char* otherRow;    // another cell, and its price
    const char* otherPrice;

    void show() const
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void pick() const { retype(*chooser, typed); }
};

// The other row means a different kind of cell in each window: Gold at Aberdeen Border Station for
// 425, and Basic Alloys at Planet Cambridge for 99, which is not the 40 in its caption.
std::vector<Lookup> bothLookups(Lookups& program)
{
    return {
        {"Commodity Info", &program.comInfo, program.comInfo.JvComboBox3, program.comInfo.JvListView2, "gold",
         "Planet Cambridge", "Aberdeen Border Station", "425"},
        {"Location Info", &program.locInfo, program.locInfo.JvComboBox5, program.locInfo.JvListView3,
         "planet camb", "Gold (425)", "Basic Alloys (40)", "99"},
    };
}

TEST(CommodityInfo, APickListsEveryLocationByNameWithItsPriceAndSeller)
{
    Lookups program;
    TfComInfo& window = program.comInfo;
    window.show();
    EXPECT_EQ(window.JvComboBox3->entryCount(), CommodityCount);
    retype(*window.JvComboBox3, "gold");
    // An ASSERT, because every row checked below depends on Gold being the entry picked.
    ASSERT_EQ(window.JvComboBox3->itemIndex(), Gold);

    const ReportList& list = *window.JvListView2;
    ASSERT_EQ(list.rowCount(), LocationCount);
    int sellers = 0;
    // Row and location index are the same here, because the locations are kept in alphabetical
    // order in the table. The commodity list below needs a lookup instead.
    for (int l = 0; l < LocationCount; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(list.cellText(l, 0), program.table.Locations[l]);
        EXPECT_EQ(list.cellText(l, 1), program.table.Systems[l]);
        EXPECT_EQ(list.cellInteger(l, 2), program.table.PriceTable[l][Gold]);
        const bool sells = program.table.SellsTable[l][Gold] != '\0';
        EXPECT_EQ(list.cellText(l, 3), sells ? "Sells Item" : "");
        sellers += sells;
    }
    // Guards the loop against proving nothing: at least one location sells gold and at least one
    // does not, so both texts of the last column were checked.
    EXPECT_GT(sellers, 0);
    EXPECT_LT(sellers, LocationCount);
}

TEST(LocationInfo, APickListsEveryCommodityByCaptionWithTheLocationsSystem)
{
    Lookups program;
    TfLocInfo& window = program.locInfo;
    window.show();
    EXPECT_EQ(window.JvComboBox5->entryCount(), LocationCount);
    retype(*window.JvComboBox5, "planet camb");
    ASSERT_EQ(window.JvComboBox5->itemIndex(), PlanetCambridge);

    const ReportList& list = *window.JvListView3;
    ASSERT_EQ(list.rowCount(), CommodityCount);
    std::vector<std::string> captions = program.table.Commodities.items();
    // Builds the expected order with the program's own text comparison. The stable sort leaves
    // captions that compare equal in table order.
    std::stable_sort(captions.begin(), captions.end(),
                     [](const std::string& a, const std::string& b) { return compareTextCase(a, b) < 0; });
    EXPECT_EQ(column(list, 0), captions);
    for (int row = 0; row < CommodityCount; ++row) {
        const std::string caption = list.cellText(row, 0);
        SCOPED_TRACE(caption);
        const auto& all = program.table.Commodities.items();
        // The rows are sorted by caption, so the row number is not the commodity index. The index
        // comes from the caption's position in the table.
        const int c = static_cast<int>(std::find(all.begin(), all.end(), caption) - all.begin());
        EXPECT_EQ(list.cellText(row, 1), "Cambridge");
        EXPECT_EQ(list.cellInteger(row, 2), program.table.PriceTable[PlanetCambridge][c]);
        EXPECT_EQ(list.cellText(row, 3), program.table.SellsTable[PlanetCambridge][c] ? "Sells Item" : "");
    }
}

TEST(LookupWindows, ADoubleClickOpensTheEditorOnTheRowsCellAlsoAfterAColumnSort)
{
    Lookups program;
    for (const Lookup& lookup : bothLookups(program)) {
        SCOPED_TRACE(lookup.name);
        lookup.show();
        lookup.pick();
        // Sorting by price separates the row order from the table order. An editor opened by row
        // number would then land on the wrong cell.
        clickColumnTitle(*lookup.list, 2);
        ASSERT_EQ(lookup.list->reportModel()->sortedColumn(), 2);
        // Clears what an earlier double-click left behind, so the two checks below pass only if
        // this one sets both values.
        EditLocation = EditCommodity = -1;

        doubleClickRow(*lookup.list, lookup.goldAtPlanetCambridge);
        EXPECT_EQ(EditLocation, PlanetCambridge);
        EXPECT_EQ(EditCommodity, Gold);
        ASSERT_TRUE(program.editor.isVisible());
        EXPECT_EQ(program.editor.Edit1->text(), QStringLiteral("543"));
        EXPECT_EQ(program.editor.Panel1->text(), QStringLiteral("Gold (425)"));

        // While the editor is open, the next double-click moves it to the
        // other cell; what was typed there is gone.
        program.editor.Edit1->setText(QStringLiteral("typed"));
        doubleClickRow(*lookup.list, lookup.otherRow);
        EXPECT_TRUE(program.editor.isVisible());
        EXPECT_EQ(program.editor.Edit1->text().toStdString(), lookup.otherPrice);
        // Closes the editor so that the visibility check for the second window cannot be met by
        // the editor still open from the first.
        program.editor.hide();
        lookup.window->hide();
    }
    EXPECT_TRUE(program.boxes.shown().empty());
}

TEST(LookupWindows, ADoubleClickOffTheRowsEmptiesTheList)
{
    Lookups program;
    for (const Lookup& lookup : bothLookups(program)) {
        SCOPED_TRACE(lookup.name);
        // The height of 3200 is meant to leave free space below the last row; the check on
        // belowTheRows confirms that it does.
        lookup.window->resize(314, 3200);
        lookup.show();
        lookup.pick();
        // A selected row must not stand in for the clicked one: the list is emptied and the editor
        // stays shut although row 0 is selected.
        lookup.list->selectRow(0);
        const QPoint belowTheRows(10, lookup.list->viewport()->height() - 3);
        ASSERT_FALSE(lookup.list->indexAt(belowTheRows).isValid());

        QTest::mouseDClick(lookup.list->viewport(), Qt::LeftButton, {}, belowTheRows);
        EXPECT_EQ(lookup.list->rowCount(), 0);
        EXPECT_FALSE(program.editor.isVisible());
        EXPECT_FALSE(lookup.chooser->text().empty());
    }
}

TEST(LookupWindows, WithNoEntryChosenADoubleClickOnlyEmptiesTheChoosersText)
{
    // Two ways to lose the chosen entry while the text and the rows stay. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const struct {
        const char* name;
        void (*loseTheEntry)(const Lookup&);
    } ways[] = {
        {"hidden and shown again", [](const Lookup& l) { l.window->hide(); l.show(); }},
        {"text that is no entry", [](const Lookup& l) { retype(*l.chooser, "Nowhere"); }},
    };
    for (const auto& way : ways) {
        Lookups program;
        for (const Lookup& lookup : bothLookups(program)) {
            SCOPED_TRACE(std::string(lookup.name) + ", " + way.name);
            lookup.show();
            lookup.pick();
            const std::string picked = lookup.chooser->text();
            const std::vector<std::string> rows = column(*lookup.list, 0);
            way.loseTheEntry(lookup);
            // The state under test: no entry is chosen, yet the chooser still shows text and the
            // list still shows its rows.
            EXPECT_EQ(lookup.chooser->itemIndex(), -1);
            EXPECT_NE(lookup.chooser->text(), "");
            EXPECT_EQ(column(*lookup.list, 0), rows);

            // This double-click hits a real row, but without a chosen entry half of the cell is
            // unknown. It clears the chooser's text, keeps the rows and opens no editor.
            doubleClickRow(*lookup.list, lookup.goldAtPlanetCambridge);
            EXPECT_EQ(lookup.chooser->text(), "");
            EXPECT_EQ(column(*lookup.list, 0), rows);
            EXPECT_FALSE(program.editor.isVisible());

            // Picking again restores the entry, and the same double-click now opens the editor.
            lookup.pick();
            EXPECT_EQ(lookup.chooser->text(), picked);
            doubleClickRow(*lookup.list, lookup.goldAtPlanetCambridge);
            EXPECT_TRUE(program.editor.isVisible());
            program.editor.hide();
        }
    }
}

TEST(LookupWindows, RowsKeepTheValuesOfTheirFillUntilTheEntryIsPickedAgain)
{
    Lookups program;
    for (const Lookup& lookup : bothLookups(program)) {
        SCOPED_TRACE(lookup.name);
        // Both windows share the table, and the first pass leaves 77 in this cell. Without the
        // reset the second window would fill its rows with 77 and the old value could not be told
        // from the new.
        program.table.PriceTable[PlanetCambridge][Gold] = 543;
        lookup.show();
        lookup.pick();
        doubleClickRow(*lookup.list, lookup.goldAtPlanetCambridge);
        program.editor.Edit1->setText(QStringLiteral("77"));
        QTest::mouseClick(program.editor.Button1, Qt::LeftButton);
        ASSERT_EQ(program.table.PriceTable[PlanetCambridge][Gold], 77);

        EXPECT_EQ(lookup.list->cellText(rowOf(*lookup.list, lookup.goldAtPlanetCambridge), 2), "543");
        // The same entry is picked once more, which must fill the list again even though the
        // choice does not change.
        lookup.pick();
        EXPECT_EQ(lookup.list->cellText(rowOf(*lookup.list, lookup.goldAtPlanetCambridge), 2), "77");
    }
}

TEST(LookupWindows, ARenamedCaptionIsOfferedAtTheNextShowAndAnOldRowOpensNothing)
{
    Lookups program;
    TfLocInfo& window = program.locInfo;
    window.show();
    retype(*window.JvComboBox5, "planet camb");
    // Written straight to the table, past the editor, so no window is told of it. The hide and
    // show that follow must bring the new caption in.
    program.table.Commodities.set(Gold, "Gold Bars (425)");
    window.hide();
    window.show();
    EXPECT_EQ(window.JvComboBox5->entryCount(), LocationCount);
    retype(*window.JvComboBox5, "planet camb");  // picked again: the rows now show the new caption
    EXPECT_GE(rowOf(*window.JvListView3, "Gold Bars (425)"), 0);

    program.comInfo.show();
    EXPECT_EQ(program.comInfo.JvComboBox3->itemText(Gold), QStringLiteral("Gold Bars (425)"));

    // Takes the caption back while the list keeps its row. The row's text then names no commodity
    // in the table, so the double-click finds no cell to open.
    program.table.Commodities.set(Gold, "Gold (425)");
    doubleClickRow(*window.JvListView3, "Gold Bars (425)");
    EXPECT_FALSE(program.editor.isVisible());
}

TEST(LookupWindows, TheChooserIsTheOneTabStopAndTheListFillsTheWindow)
{
    Lookups program;
    for (const Lookup& lookup : bothLookups(program)) {
        SCOPED_TRACE(lookup.name);
        lookup.show();
        lookup.window->activateWindow();
        // Focus can be followed only in the active window, so the test stops here if activation
        // fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(lookup.window));
        const auto focusIn = [](QWidget* widget) {
            QWidget* focus = QApplication::focusWidget();
            // The focus may sit on a child widget, such as the chooser's line edit, which counts
            // as being in the chooser.
            return focus == widget || widget->isAncestorOf(focus);
        };
        // Tab and Shift+Tab stay on the chooser; a click gives the list the
        // focus (for Ctrl+C), and Tab leads back to the chooser.
        lookup.chooser->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusIn(lookup.chooser));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focusIn(lookup.chooser));
        QTest::mouseClick(lookup.list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(focusIn(lookup.list));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusIn(lookup.chooser));

        EXPECT_EQ(lookup.window->minimumSize(), QSize(314, 175));
        EXPECT_EQ(lookup.chooser->width(), 291);

        for (const QSize size : {QSize(314, 175), QSize(700, 500)}) {
            lookup.window->resize(size);
            // Lets pending events run, so that the layout has followed the resize before the
            // geometry is read.
            QTest::qWait(0);
            const QRect list = lookup.list->geometry();
            EXPECT_EQ(list.top(), 60);
            EXPECT_EQ(list.width(), size.width());
            // QRect::bottom() is one less than top plus height, hence the + 1. At the minimum size
            // the list is 175 - 60 = 115 pixels high.
            EXPECT_EQ(list.bottom() + 1, size.height());
            const QHeaderView* titles = lookup.list->horizontalHeader();
            EXPECT_EQ(titles->sectionSize(2), ReportList::DefaultColumnWidth);
            EXPECT_EQ(titles->sectionSize(3), 60);
            // The first two columns share the width that the last two leave over. Those keep 110
            // pixels together at both window sizes, 60 of them for column 3.
            EXPECT_EQ(titles->sectionSize(0) + titles->sectionSize(1) + 110, titles->width());
        }
    }
}

} // namespace
