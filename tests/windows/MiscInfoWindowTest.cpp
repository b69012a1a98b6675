// The Miscellaneous Info window through its real widgets: what each mode
// lists, what the mode buttons and a show give the chooser, and the texts
// that list nothing.
#include "windows/MiscInfoWindow.h"

#include "core/MasterData.h"
#include "core/TradeTable.h"
#include "platform/base/Collation.h"
#include "platform/base/Encoding.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/ReportList.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives a shown TfMiscInfo with simulated clicks and keystrokes and compares its chooser and list
// with the TradeTable it was built on. The fixture fills the table and shows the window before a
// test body starts, so each test begins in the mode a fresh window has. A test then switches the
// mode, types or picks a name, and reads the outcome back through captions() and entries(). The
// enumerators are the list's column numbers from left to right, so their order has to match the
// order of the titles.
enum Column { LocationColumn, SystemColumn, TerritoryColumn, OwnerColumn, ShipsColumn };

class MiscInfoWindowTest : public testing::Test {
protected:
    MiscInfoWindowTest()
    {
        readMasterData(table);
        window.show();
        // EXPECT and not ASSERT, because a fatal assertion contains a return that does not compile
        // in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::vector<std::string> captions() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < window.JvListView1->rowCount(); ++row)
            names.push_back(window.JvListView1->cellText(row, LocationColumn));
        return names;
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < window.JvComboBox1->entryCount(); ++i)
            texts.push_back(fromQt(window.JvComboBox1->itemText(i)));
        return texts;
    }

    void click(ModeButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void type(const char* text) { QTest::keyClicks(window.JvComboBox1->lineEdit(), text); }

    // Picks an entry from the chooser's drop-down with the mouse.
    void pick(int entry)
    {
        Chooser* chooser = window.JvComboBox1;
        chooser->showPopup();
        QAbstractItemView* view = chooser->view();
        const QModelIndex index = chooser->model()->index(entry, 0);
        // An entry outside the visible part of the drop-down has its rectangle outside the
        // viewport, where a click would miss it, so the scrolling has to come before visualRect().
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // A failure here returns from pick() alone; the calling test runs on.
        ASSERT_EQ(chooser->itemIndex(), entry);
    }

    // The window is built on the table and therefore declared after it: members are destroyed in
    // reverse order, so the window goes first.
    ScriptedDialogs boxes;
    TradeTable table;
    TfMiscInfo window{table};
};

// Every row shows its location's names as stored, and the rows stand in
// name order.
void expectRowsShowTheirLocations(const ReportList& list, const TradeTable& table)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        const std::string name = list.cellText(row, LocationColumn);
        int location = 0;
        // Stops at the first location of that name. Without a match it ends at LocationCount, and
        // the assertion below returns before that value can index the arrays.
        while (location < LocationCount && table.Locations[location] != name)
            ++location;
        ASSERT_LT(location, LocationCount) << name;
        EXPECT_EQ(list.cellText(row, SystemColumn), table.Systems[location]) << name;
        EXPECT_EQ(list.cellText(row, TerritoryColumn), table.Territory[location]) << name;
        EXPECT_EQ(list.cellText(row, OwnerColumn), table.OwnedBy[location]) << name;
        EXPECT_EQ(list.cellText(row, ShipsColumn), table.Ships[location]) << name;
        if (row > 0) {
            // Strictly less, so two neighbouring rows with equal names fail too.
            EXPECT_LT(compareTextCase(list.cellText(row - 1, LocationColumn), name), 0) << name;
        }
    }
}

TEST_F(MiscInfoWindowTest, AnywhereListsEveryLocationSortedByNameAndEmptiesTheChooser)
{
    // Typed first so that the chooser has a text for the mode switch to clear.
    type("Planet");
    click(window.StartAnywhere);

    EXPECT_EQ(window.JvComboBox1->entryCount(), 0);
    EXPECT_EQ(window.JvComboBox1->text(), "");
    EXPECT_EQ(captions(), table.Locations.items());
    expectRowsShowTheirLocations(*window.JvListView1, table);
    // A tab follows each title, the last one included, before the line end. Only this first line
    // of the copied text is compared.
    const std::string titles = "Location\tSystem\tTerritory\tOwner\tShips Sold\t\r\n";
    EXPECT_EQ(window.JvListView1->clipboardText().substr(0, titles.size()), titles);
    EXPECT_TRUE(boxes.errors().empty());
}

// One name to choose: typed is what the keyboard enters, name the entry that completion must make
// of it, and locations the number of rows it must list.
struct GroupCase {
    const char* mode;
    const char* typed;
    const char* name;
    int locations;
};

// GoogleTest finds this function by argument-dependent lookup and describes a case with it, as in
// System "tau23", instead of dumping the bytes of the struct.
void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.mode << " \"" << c.typed << '"'; }

class MiscInfoGroupTest : public MiscInfoWindowTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(MiscInfoGroupTest, ListsExactlyTheLocationsOfTheChosenName)
{
    const GroupCase& c = GetParam();
    // Decides the button, the expected entries and the compared column together; a mode other than
    // "System" counts as Territory.
    const bool system = std::string(c.mode) == "System";
    click(system ? window.StartSystem : window.StartTerritory);
    EXPECT_EQ(entries(), (system ? table.ShortSystems : table.ShortTerritory).items());

    type(c.typed);
    ASSERT_EQ(window.JvComboBox1->text(), c.name);
    ASSERT_GE(window.JvComboBox1->itemIndex(), 0);

    const ReportList& list = *window.JvListView1;
    // The loop below would pass on an empty or shortened list, so the exact count has to hold
    // first.
    ASSERT_EQ(list.rowCount(), c.locations);
    for (int row = 0; row < list.rowCount(); ++row)
        EXPECT_EQ(list.cellText(row, system ? SystemColumn : TerritoryColumn), c.name) << row;
    expectRowsShowTheirLocations(list, table);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInData, MiscInfoGroupTest,
    testing::Values(GroupCase{"System", "Omega3", "Omega3", 1},     // after Omega11 in the entries
                    GroupCase{"System", "tau23", "Tau23", 3},       // completion ignores case
                    GroupCase{"System", "New York", "New York", 12},
                    GroupCase{"Territory", "Hispania", "Hispania", 3},
                    GroupCase{"Territory", "Bretonia", "Bretonia", 31}),
    [](const testing::TestParamInfo<GroupCase>& info) {
        // Test names must be unique in the suite and free of blanks: "System" and "New York" give
        // SystemNewYork.
        std::string name = std::string(info.param.mode) + info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST_F(MiscInfoWindowTest, SingleListsThePickedLocationAlone)
{
    // No mode button has been clicked, so this also pins the mode the window starts in.
    EXPECT_EQ(entries(), table.Locations.items());
    type("Planet Malta");

    ASSERT_EQ(captions(), std::vector<std::string>{"Planet Malta"});
    EXPECT_EQ(window.JvListView1->cellText(0, SystemColumn), "Omega3");
    EXPECT_EQ(window.JvListView1->cellText(0, TerritoryColumn), "Hispania");
    EXPECT_EQ(window.JvListView1->cellText(0, OwnerColumn), "Outcasts");
    EXPECT_EQ(window.JvListView1->cellText(0, ShipsColumn), "Marlin:Stingray");
}

TEST_F(MiscInfoWindowTest, SwitchingFromAnywhereToSingleEmptiesTheTextAndKeepsTheRows)
{
    click(window.StartAnywhere);
    // The chooser has no entries in this mode, so the text matches nothing and all 161 rows stay.
    type("abc");
    ASSERT_EQ(window.JvListView1->rowCount(), 161);

    click(window.StartSingle);

    EXPECT_EQ(window.JvComboBox1->text(), "");
    EXPECT_EQ(window.JvComboBox1->itemIndex(), -1);
    EXPECT_EQ(entries(), table.Locations.items());
    EXPECT_EQ(captions(), table.Locations.items());
}

TEST_F(MiscInfoWindowTest, ClickOnTheModeAlreadyOnChangesNothing)
{
    click(window.StartSystem);
    // Completion turns "Tau2" into "Tau23", which gives the second click a text, a selection and
    // rows that it could lose.
    type("Tau2");
    ASSERT_EQ(window.JvComboBox1->text(), "Tau23");
    const int selected = window.JvComboBox1->itemIndex();
    const std::vector<std::string> rows = captions();

    click(window.StartSystem);

    EXPECT_TRUE(window.StartSystem->isOn());
    EXPECT_EQ(window.JvComboBox1->text(), "Tau23");
    EXPECT_EQ(window.JvComboBox1->itemIndex(), selected);
    EXPECT_EQ(entries(), table.ShortSystems.items());
    EXPECT_EQ(captions(), rows);
}

TEST_F(MiscInfoWindowTest, ShowInTerritoryModeOffersEveryLocationsTerritoryAndAPickListsTheSameRows)
{
    click(window.StartTerritory);
    pick(3); // "Hispania" among the distinct names
    ASSERT_EQ(window.JvComboBox1->text(), "Hispania");
    const std::vector<std::string> hispania = captions();
    ASSERT_EQ(hispania.size(), 3u);
    pick(1);  // "Bretonia"
    ASSERT_EQ(window.JvListView1->rowCount(), 31);

    window.hide();
    window.show();

    // The mode click offered distinct names, but the show offers one entry per location,
    // duplicates included. The text and the rows survive this, while the selection drops to -1.
    EXPECT_EQ(entries(), table.Territory.items());
    EXPECT_EQ(window.JvComboBox1->text(), "Bretonia");
    EXPECT_EQ(window.JvComboBox1->itemIndex(), -1);
    EXPECT_EQ(window.JvListView1->rowCount(), 31);

    int lastHispania = LocationCount - 1;
    // The loop has no lower bound; it relies on the Hispania rows asserted above. Taking the last
    // duplicate shows that a pick goes by the entry's name and not by its position.
    while (table.Territory[lastHispania] != "Hispania")
        --lastHispania;
    pick(lastHispania);
    EXPECT_EQ(captions(), hispania);
}

TEST_F(MiscInfoWindowTest, TextThatIsNoEntryOrEmptyListsNothing)
{
    click(window.StartSystem);
    type("Tau23");
    const std::vector<std::string> rows = captions();
    ASSERT_EQ(rows.size(), 3u);

    type(" "); // a trailing blank: no entry
    EXPECT_EQ(window.JvComboBox1->text(), "Tau23 ");
    EXPECT_EQ(window.JvComboBox1->itemIndex(), -1);
    // The rows of the last valid name stay: a text that is no entry starts no new listing and does
    // not clear the old one.
    EXPECT_EQ(captions(), rows);

    window.JvComboBox1->lineEdit()->selectAll();
    QTest::keyClick(window.JvComboBox1, Qt::Key_Backspace);
    EXPECT_EQ(window.JvComboBox1->text(), "");
    EXPECT_EQ(captions(), rows);
}

TEST_F(MiscInfoWindowTest, TabGoesFromTheModeGroupToTheChooserAndSkipsTheList)
{
    // QApplication::focusWidget() is null unless a window of the application is active.
    QApplication::setActiveWindow(&window);
    click(window.StartTerritory);
    // An editable combo box may hand the focus to its line edit, so either widget counts as the
    // chooser.
    const auto chooserHasFocus = [this] {
        QWidget* focus = QApplication::focusWidget();
        return focus == window.JvComboBox1 || focus == window.JvComboBox1->lineEdit();
    };

    window.StartTerritory->setFocus();
    QTest::keyClick(window.StartTerritory, Qt::Key_Tab);
    EXPECT_TRUE(chooserHasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab wraps round from the chooser to the mode button that is on; a list in the tab order
    // would have taken the focus here.
    EXPECT_EQ(QApplication::focusWidget(), window.StartTerritory);
    QTest::keyClick(window.StartTerritory, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(chooserHasFocus());
}

} // namespace
