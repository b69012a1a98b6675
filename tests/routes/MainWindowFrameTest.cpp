// The main window's frame: sizes, status panels, hints, menu and resize.
#include "platform/widgets/Chooser.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/StatusBar.h"
#include "tests/routes/ProgramFixture.h"
#include "tests/support/ButtonLook.h"
#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(MainWindowFrame, FirstStartShowsTheInitialLayout)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    EXPECT_EQ(main.size(), QSize(592, 285));
    EXPECT_EQ(main.minimumSize(), QSize(592, 285));
    EXPECT_EQ(main.BestDeal->width(), 281);
    EXPECT_EQ(main.ProStatusBar1->width(0), 230);
    EXPECT_EQ(main.ProStatusBar1->text(0), "Orvanel - by Ashwick");
    EXPECT_EQ(main.ProStatusBar1->text(1), "999999# Possible Trades");
    EXPECT_EQ(main.ProStatusBar1->text(2), "999999# Profitable Runs");
    EXPECT_EQ(main.ProStatusBar1->text(3), "00:00:00:000");
    EXPECT_TRUE(main.StartSingle->isOn());
    EXPECT_TRUE(main.DestSingle->isOn());
    EXPECT_EQ(main.Money->text(), "0");
    EXPECT_EQ(main.Cargo->text(), "0");
    EXPECT_TRUE(main.BestDeal->isReadOnly());
}

// The titles the results list's header shows, left to right.
TEST(MainWindowFrame, TheResultsListShowsItsEightTitlesInOrder)
{
    ProgramFixture program;
    program.show();
    const QHeaderView& header = *program.main->JvListView1->horizontalHeader();
    std::vector<std::string> shown;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!header.isSectionHidden(column) && header.sectionSize(column) > 0)
            shown.push_back(header.model()->headerData(column, Qt::Horizontal).toString().toStdString());
    }
    const std::vector<std::string> titles = {"Start Location", "Destination", "Commodity (Avg Price)", "Buy",
                                             "Sell", "Profit #", "Profit %", "Total Profit #"};
    EXPECT_EQ(shown, titles);
}

TEST(MainWindowFrame, ControlsStayInsideTheSmallestWindow)
{
    ProgramFixture program;
    program.show();
    const QRect client = program.main->Panel1->rect();
    for (QWidget* child : program.main->Panel1->findChildren<QWidget*>()) {
        const QRect place(child->mapTo(program.main->Panel1, QPoint(0, 0)), child->size());
        if (child->isVisibleTo(program.main->Panel1)) {
            EXPECT_TRUE(client.contains(place)) << child->objectName().toStdString() << " ("
                                                << child->metaObject()->className() << ")";
        }
    }
}

TEST(MainWindowFrame, ResizeWidensTheBestDealBoxAndPanelZero)
{
    ProgramFixture program;
    program.show();
    program.main->resize(800, 300);
    EXPECT_EQ(program.main->BestDeal->width(), 489);
    EXPECT_EQ(program.main->ProStatusBar1->width(0), 438);
    EXPECT_EQ(program.main->JvComboBox1->width(), 245);
}

namespace {

QWidget* focus() { return QApplication::focusWidget(); }

bool holdsFocus(QWidget* widget) { return focus() == widget || widget->isAncestorOf(focus()); }

// Presses Tab once per stop expected and names every stop that differs.
void expectTabStops(const std::vector<QWidget*>& stops)
{
    for (size_t i = 0; i < stops.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_TRUE(holdsFocus(stops[i])) << "stop " << i + 1 << ": " << focus()->metaObject()->className();
    }
}

// The program with its main window active, so that keys reach it.
class MainWindowKeys : public testing::Test {
protected:
    void SetUp() override
    {
        program.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    ProgramFixture program;
    TfMain& main = *program.main;
};

} // namespace

// Eight stops, each group of mode buttons one of them at its button that is
// on, and round again.
TEST_F(MainWindowKeys, TabVisitsTheModeGroupsTheEntriesTheChoosersAndTheButtons)
{
    main.JvButton2->setFocus();
    expectTabStops({main.StartSingle, main.DestSingle, main.Money, main.Cargo, main.JvComboBox1,
                    main.JvComboBox2, main.JvButton1, main.JvButton2});

    QTest::mouseClick(main.StartTerritory, Qt::LeftButton);
    QTest::mouseClick(main.DestAnywhere, Qt::LeftButton);
    main.JvButton2->setFocus();
    expectTabStops({main.StartTerritory, main.DestAnywhere, main.Money});
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), main.DestAnywhere);
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), main.StartTerritory);
}

// Tab skips the Best Deal box and the results list (the round above has no
// stop for them), but a click gives them the focus, for copying.
TEST_F(MainWindowKeys, AClickFocusesTheBestDealBoxAndTheResultsList)
{
    main.JvButton1->setFocus();
    QTest::mouseClick(main.BestDeal, Qt::LeftButton);
    EXPECT_TRUE(holdsFocus(main.BestDeal)) << focus()->metaObject()->className();
    QTest::mouseClick(main.JvListView1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(holdsFocus(main.JvListView1)) << focus()->metaObject()->className();
}

// A restore that leaves a group with no button on: Tab reaches the group's
// first button and leaves it off, so no mode handler runs.
TEST_F(MainWindowKeys, TabReachesTheFirstButtonOfAGroupWithNoneOnWithoutTurningItOn)
{
    main.DestSingle->setOn(false);
    main.StartSingle->setFocus();
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), main.DestSingle);
    EXPECT_FALSE(main.DestSingle->isOn());
    EXPECT_EQ(main.JvComboBox2->entryCount(), main.table().Locations.count());
}

// The arrows move within a group and run the mode handler of the button they
// turn on, as a click does: the chooser gets that mode's list.
TEST_F(MainWindowKeys, ArrowsInAModeGroupSwitchTheModeAndRunItsHandler)
{
    const TradeTable& table = main.table();
    main.JvButton2->setFocus();
    QTest::keyClick(focus(), Qt::Key_Tab);
    ASSERT_EQ(focus(), main.StartSingle);

    struct Step { Qt::Key key; ModeButton* reached; int entries; };
    const Step steps[] = {{Qt::Key_Down, main.StartSystem, table.ShortSystems.count()},
                          {Qt::Key_Down, main.StartTerritory, table.ShortTerritory.count()},
                          {Qt::Key_Down, main.StartAnywhere, 0},
                          {Qt::Key_Down, main.StartSingle, table.Locations.count()},
                          {Qt::Key_Up, main.StartAnywhere, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(focus(), step.key);
        EXPECT_EQ(focus(), step.reached);
        EXPECT_TRUE(step.reached->isOn());
        EXPECT_EQ(main.JvComboBox1->entryCount(), step.entries);
    }
    EXPECT_TRUE(main.DestSingle->isOn());
}

// The Help menu's F1 works in every window: it shows the About window from
// the main window and hides it again from the About window itself.
TEST_F(MainWindowKeys, F1ShowsAndHidesTheAboutWindow)
{
    QTest::keyClick(&main, Qt::Key_F1);
    ASSERT_TRUE(program.about->isVisible());
    program.about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.about.get()));
    QTest::keyClick(program.about.get(), Qt::Key_F1);
    EXPECT_FALSE(program.about->isVisible());
}

// Read from the pixels of the real window: in each group the button that is
// on is sunken and plainly darker than the ones that are off.
TEST(MainWindowFrame, TheModesThatAreOnLookPressedIn)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    QTest::mouseClick(main.DestTerritory, Qt::LeftButton);
    const std::pair<ModeButton*, ModeButton*> onAndOff[] = {{main.StartSingle, main.StartSystem},
                                                           {main.DestTerritory, main.DestSingle}};
    for (const auto& [on, off] : onAndOff) {
        const ButtonLook pressed = lookOf(*on);
        EXPECT_TRUE(pressed.sunken()) << on->text().toStdString();
        EXPECT_LE(pressed.face + 30, lookOf(*off).face) << on->text().toStdString();
    }
}

// Each group's frame starts at the group's place, with its title on the top
// line, and holds its four buttons.
TEST(MainWindowFrame, GroupFramesHoldTheirModeButtons)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    for (QGroupBox* box : {main.JvGroupBox1, main.JvGroupBox2}) {
        auto* frame = qobject_cast<GroupFrame*>(box);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->geometry().topLeft(), box == main.JvGroupBox1 ? QPoint(8, 8) : QPoint(124, 8));
        const QRect inside = frame->rect().adjusted(2, frame->frameTop() + 2, -2, -2);
        const QList<ModeButton*> buttons = frame->findChildren<ModeButton*>();
        ASSERT_EQ(buttons.size(), 4);
        for (const ModeButton* button : buttons)
            EXPECT_TRUE(inside.contains(button->geometry())) << button->text().toStdString();
        EXPECT_LT(frame->titleRect().top(), frame->frameTop());
        EXPECT_GT(frame->titleRect().bottom(), frame->frameTop());
    }
}

// The status bar is the last thing along the list's bottom edge and the
// window's: nothing shows below it, at the smallest size and larger.
TEST(MainWindowFrame, TheStatusBarIsTheLastThingAtTheListsBottomEdge)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    for (const QSize size : {QSize(592, 285), QSize(800, 500)}) {
        main.resize(size);
        QApplication::processEvents();
        const QRect list(main.JvListView1->mapTo(&main, QPoint(0, 0)), main.JvListView1->size());
        const QRect bar(main.ProStatusBar1->mapTo(&main, QPoint(0, 0)), main.ProStatusBar1->size());
        EXPECT_EQ(bar.top(), list.bottom() + 1);
        EXPECT_EQ(bar.bottom(), main.height() - 1);
        EXPECT_EQ(bar.left(), 0);
        EXPECT_EQ(bar.width(), main.width());
    }
}

TEST(MainWindowFrame, ViewAndHelpItemsToggleTheirWindows)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    const std::pair<QAction*, QWidget*> items[] = {
        {main.MiscellaneousInfo1, program.miscInfo.get()}, {main.CommodityInfo1, program.comInfo.get()},
        {main.LocationInfo1, program.locInfo.get()},       {main.Reputations1, program.repInfo.get()},
        {main.About1, program.about.get()}};
    const QKeySequence keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F1};
    for (size_t i = 0; i < std::size(items); ++i) {
        EXPECT_EQ(items[i].first->shortcut(), keys[i]);
        items[i].first->trigger();
        EXPECT_TRUE(items[i].second->isVisible());
        items[i].first->trigger();
        EXPECT_FALSE(items[i].second->isVisible());
    }
}

TEST(MainWindowFrame, ExitClosesTheWindow)
{
    ProgramFixture program;
    program.show();
    program.main->Exit1->trigger();
    EXPECT_FALSE(program.main->isVisible());
}

TEST(MainWindowFrame, HintsOfControlsShowInPanelZero)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    const std::pair<QWidget*, std::string> cases[] = {
        {main.Money, "Enter your current money"},
        {main.JvButton2, "Swap start and destination locations"},
        {main.StartAnywhere, "Start from any location"},
        {main.JvListView1->viewport(), "Show only the profitable runs"},
        // The status bar belongs to the list.
        {main.ProStatusBar1->findChildren<QLabel*>().at(0), "Show only the profitable runs"},
        {main.ProStatusBar1->findChildren<QLabel*>().at(3), "Show only the profitable runs"},
        {main.Panel1, "Orvanel - By Ashwick"},
    };
    for (const auto& [widget, hint] : cases) {
        QTest::mouseMove(widget, widget->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(main.ProStatusBar1->text(0), hint);
    }
}
