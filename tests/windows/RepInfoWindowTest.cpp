// The Reputation Info window through its real widgets: the faction list a
// show builds, the marks it takes from "Reputations", and the two values
// every hide stores into the main window's storage.
#include "windows/RepInfoWindow.h"

#include "core/MasterData.h"
#include "core/TradeTable.h"
#include "platform/base/IniFile.h"
#include "platform/widgets/CheckList.h"
#include "platform/widgets/FormStorage.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Shows and hides a TfRepInfo and compares its check list with two strings of digits in a
// FormStorage. "Reputations" has one digit per faction in the order of the list, and a show turns
// it into check marks. A hide writes it back together with "LongReps", which has one digit per
// location in the order of OwnedBy. The table has to be filled before the show, since that is when
// the list is built. This fixture leaves the table unfilled and the window hidden, so a test can
// supply its own owners and stored marks first.
class RepInfoWindowTest : public testing::Test {
protected:
    RepInfoWindowTest()
    {
        storage.addStoredValue("Reputations");
        storage.addStoredValue("LongReps");
    }

    // Replaces the loaded factions and owners by small lists of our own.
    void useOwners(const std::vector<std::string>& owners)
    {
        // Clearing first lets a test call this again to change the factions between two shows.
        table.OwnedBy.clear();
        table.ShortOwnedBy.clear();
        for (const std::string& owner : owners) {
            table.OwnedBy.add(owner);
            table.ShortOwnedBy.add(owner);
        }
    }

    // One digit per item from the top of the list, the same form as "Reputations", so the two can
    // be compared directly.
    std::string checkedMarks() const
    {
        std::string marks;
        for (int i = 0; i < window.JvCheckListBox1->itemCount(); ++i)
            marks += window.JvCheckListBox1->isChecked(i) ? '1' : '0';
        return marks;
    }

    const std::string& reputations() const { return storage.storedValue("Reputations"); }
    const std::string& longReps() const { return storage.storedValue("LongReps"); }

    ScriptedDialogs boxes;
    TradeTable table;
    // The order of these members matters: storage needs mainWindow, and window needs table and
    // storage, so each is built after what it uses and destroyed before it.
    QWidget mainWindow;
    FormStorage storage{&mainWindow, "Settings"};
    TfRepInfo window{table, storage};
};

// Adds the built-in data, which has 51 distinct factions and 161 locations; the string lengths in
// these tests come from there.
class BuiltInRepInfoTest : public RepInfoWindowTest {
protected:
    BuiltInRepInfoTest() { readMasterData(table); }
};

TEST_F(BuiltInRepInfoTest, FreshSettingsShowEveryFactionUncheckedAndStoreZerosAtHide)
{
    window.show();

    ASSERT_EQ(window.JvCheckListBox1->itemCount(), 51);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(window.JvCheckListBox1->itemText(i), table.ShortOwnedBy[i]) << i;
    EXPECT_EQ(checkedMarks(), std::string(51, '0'));
    // The show alone has stored nothing; the values appear with the hide below.
    EXPECT_TRUE(reputations().empty());
    EXPECT_TRUE(longReps().empty());

    window.hide();

    EXPECT_EQ(reputations(), std::string(51, '0'));
    EXPECT_EQ(longReps(), std::string(161, '0'));
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(BuiltInRepInfoTest, CheckAllThenCloseStoresOnlyOnes)
{
    window.show();
    // Button1 checks all factions and Button3 closes the window.
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    QTest::mouseClick(window.Button3, Qt::LeftButton);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(reputations(), std::string(51, '1'));
    EXPECT_EQ(longReps(), std::string(161, '1'));
}

TEST_F(BuiltInRepInfoTest, EveryWayOfHidingStoresTheMarks)
{
    const std::vector<std::pair<const char*, std::function<void(TfRepInfo&)>>> ways = {
        {"hide from code", [](TfRepInfo& w) { w.hide(); }},
        {"menu toggle", [](TfRepInfo& w) { w.toggle(); }},
        {"Close button", [](TfRepInfo& w) { QTest::mouseClick(w.Button3, Qt::LeftButton); }},
        {"close box", [](TfRepInfo& w) { w.close(); }},
    };
    for (const auto& [name, hideWindow] : ways) {
        // Emptied on each round, or the ones stored by the previous way of hiding would let a way
        // that stores nothing pass.
        storage.setStoredValue("Reputations", "");
        storage.setStoredValue("LongReps", "");
        window.show();
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        hideWindow(window);
        EXPECT_FALSE(window.isVisible()) << name;
        EXPECT_EQ(reputations(), std::string(51, '1')) << name;
        EXPECT_EQ(longReps(), std::string(161, '1')) << name;
    }
}

TEST_F(BuiltInRepInfoTest, MarksChangedInTheOpenWindowAreStoredOnlyAtHide)
{
    window.show();
    // This first hide stores zeros, a known value that must still stand after the click on
    // Button1.
    window.hide();
    window.show();
    QTest::mouseClick(window.Button1, Qt::LeftButton);

    EXPECT_EQ(longReps(), std::string(161, '0'));

    window.hide();
    EXPECT_EQ(longReps(), std::string(161, '1'));

    window.show();
    // Button2 unchecks all factions; the stored ones have to outlast the click until the hide.
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    EXPECT_EQ(longReps(), std::string(161, '1'));
    window.hide();
    EXPECT_EQ(longReps(), std::string(161, '0'));
}

TEST_F(BuiltInRepInfoTest, ReputationsOfAnyLengthMarkByPosition)
{
    // A '1' checks the item at its position. Any other character, or none, leaves it unchecked,
    // and digits past the last item are ignored: "1x1" gives 101 and 48 zeros. The hide then
    // stores exactly 51 digits whatever the length was before.
    struct Case { std::string stored, shown; };
    const std::vector<Case> cases = {
        {"", std::string(51, '0')},
        {"1x1", "101" + std::string(48, '0')},
        {std::string(51, '1') + "0000", std::string(51, '1')},
        {std::string(80, '1'), std::string(51, '1')},
    };
    for (const Case& c : cases) {
        storage.setStoredValue("Reputations", c.stored);
        window.show();
        EXPECT_EQ(checkedMarks(), c.shown) << c.stored;
        window.hide();
        EXPECT_EQ(reputations(), c.shown) << c.stored;
    }
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(BuiltInRepInfoTest, LocationsOfOneOwnerShareTheirMark)
{
    const std::string owner = table.OwnedBy[0];
    // With all factions checked at first, the single one unchecked below accounts for each '0' in
    // "LongReps".
    storage.setStoredValue("Reputations", std::string(51, '1'));
    window.show();
    for (int i = 0; i < window.JvCheckListBox1->itemCount(); ++i) {
        if (window.JvCheckListBox1->itemText(i) == owner)
            window.JvCheckListBox1->setChecked(i, false);
    }
    window.hide();

    int sameOwner = 0;
    for (int n = 0; n < table.OwnedBy.count(); ++n) {
        const char expected = table.OwnedBy[n] == owner ? '0' : '1';
        EXPECT_EQ(longReps()[static_cast<size_t>(n)], expected) << n;
        sameOwner += table.OwnedBy[n] == owner;
    }
    // Guards the test itself: with one location for this owner, nothing would be shared.
    EXPECT_GT(sameOwner, 1);
}

TEST_F(RepInfoWindowTest, MarksFollowPositionsWhenTheFactionsChange)
{
    useOwners({"Bounty Hunters", "Corsairs", "Navy"});
    storage.setStoredValue("Reputations", "010");
    window.show();
    EXPECT_EQ(checkedMarks(), "010");
    window.hide();

    useOwners({"Bounty Hunters", "Corsairs", "Navy", "Alliance"});
    window.show();
    // The list is sorted, so Alliance, added last, comes first and moves the others down. The
    // stored "010" now marks Bounty Hunters at position 1 instead of Corsairs, and the new fourth
    // place is unchecked.
    EXPECT_EQ(window.JvCheckListBox1->itemText(1), "Bounty Hunters");
    EXPECT_EQ(checkedMarks(), "0100");
    window.hide();
    EXPECT_EQ(reputations(), "0100");
    // In the order of OwnedBy the marked Bounty Hunters stand first, hence "1000" here against
    // "0100" in list order.
    EXPECT_EQ(longReps(), "1000");
}

TEST_F(RepInfoWindowTest, AnyNumberOfFactionsKeepsItsMarks)
{
    std::vector<std::string> owners;
    std::string marks;
    for (int i = 0; i < 120; ++i) {
        // Starting at 1000 gives all the numbers four digits, so the sorted list keeps the order
        // of creation and both stored strings must equal marks.
        owners.push_back("Faction " + std::to_string(1000 + i));
        marks += i % 3 == 0 ? '1' : '0';
    }
    useOwners(owners);
    storage.setStoredValue("Reputations", marks);

    window.show();
    EXPECT_EQ(checkedMarks(), marks);
    window.hide();

    EXPECT_EQ(reputations(), marks);
    EXPECT_EQ(longReps(), marks);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(RepInfoWindowTest, OwnerWithoutAnExactItemTakesTheMarkOfItsCaseFellowElseOne)
{
    // "corsairs" differs from the faction item only in letter case; "Pirates"
    // stands for an owner renamed after the load, which the list never got.
    useOwners({"Corsairs", "Navy", "Alliance"});
    table.OwnedBy.add("corsairs");
    table.OwnedBy.add("NAVY");
    table.OwnedBy.add("Pirates");
    storage.setStoredValue("Reputations", "010"); // Alliance 0, Corsairs 1, Navy 0

    window.show();
    window.hide();

    // Grouped by how the owner is found: Corsairs, Navy and Alliance match exactly (1, 0, 0),
    // "corsairs" and "NAVY" take the marks of Corsairs and Navy (1, 0), and "Pirates" has no item
    // and gets 1.
    EXPECT_EQ(longReps(), "100" "10" "1");
    EXPECT_EQ(reputations(), "010");
}

TEST_F(RepInfoWindowTest, CloseBoxStoresHidesAndWritesThePlacementSection)
{
    useOwners({"Corsairs", "Navy"});
    window.show();
    QTest::mouseClick(window.Button1, Qt::LeftButton);

    EXPECT_TRUE(window.close());

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(reputations(), "11");
    EXPECT_EQ(longReps(), "11");
    const IniFile ini = openSettingsFile();
    EXPECT_TRUE(ini.hasSection("Reputation"));
    // Closing writes this window's own section at once, while the two marks strings stay in memory
    // until the storage is saved.
    EXPECT_FALSE(ini.hasSection("Settings"));
}

TEST_F(RepInfoWindowTest, MainWindowClosingWhileShownKeepsTheMarksOfTheLastHide)
{
    useOwners({"Corsairs", "Navy"});
    window.show();
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    window.hide();
    // The hide has changed the values in memory but not the file.
    EXPECT_FALSE(openSettingsFile().read("Settings", "Reputations").has_value());

    window.show();
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    // The save comes while the window is still open with its marks cleared, so it writes the "11"
    // of the last hide. The "00" of the hide that follows reaches memory alone.
    storage.save(false); // the main window's close writes its settings
    window.hide();        // then the shutdown hides this window

    const IniFile ini = openSettingsFile();
    EXPECT_EQ(ini.read("Settings", "Reputations"), "11");
    EXPECT_EQ(ini.read("Settings", "LongReps"), "11");
    EXPECT_EQ(reputations(), "00");
}

TEST_F(RepInfoWindowTest, FactionListFillsTheWindowBelowThePanel)
{
    window.show();
    window.resize(400, 300);
    QCoreApplication::processEvents();

    const QRect list = window.JvCheckListBox1->geometry();
    EXPECT_EQ(window.Panel1->geometry(), QRect(0, 0, 400, 77));
    // The panel keeps its height of 77 and the list takes the rest, 223 of the 300 pixels here.
    EXPECT_EQ(list, QRect(0, 77, 400, 300 - 77));
    EXPECT_EQ(window.minimumSize(), QSize(303, 175));
}

// At the smallest size and larger, the labels and buttons of the panel lie
// inside it apart from one another, and a click at a button's middle reaches it.
TEST_F(RepInfoWindowTest, ThePanelsControlsAreApartAndEachButtonTakesItsClick)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<QWidget*> controls = {window.JvLabel1, window.JvLabel2, window.Button1, window.Button2,
                                            window.Button3};
    const std::vector<QPushButton*> buttons = {window.Button1, window.Button2, window.Button3};
    for (const QSize size : {QSize(303, 175), QSize(400, 300)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        for (size_t i = 0; i < controls.size(); ++i) {
            const QRect place = controls[i]->geometry();
            // A widget's geometry is relative to its parent, so it can be compared with the
            // panel's own rectangle.
            EXPECT_TRUE(window.Panel1->rect().contains(place)) << controls[i]->objectName().toStdString();
            // Starting at i + 1 compares each pair once and no control with itself.
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(place.intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
        }
        for (QPushButton* button : buttons) {
            const QPoint middle = button->mapTo(&window, button->rect().center());
            // childAt() returns the topmost visible child at a point of the window, so a widget
            // covering the button's middle would be found in its place.
            EXPECT_EQ(window.childAt(middle), button) << button->text().toStdString();
        }
    }
}

} // namespace
