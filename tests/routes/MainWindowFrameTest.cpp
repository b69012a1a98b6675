// The main window's frame: sizes, status panels, hints, menu and resize.
#include "platform/Chooser.h"
#include "platform/ModeButton.h"
#include "platform/NumericEntry.h"
#include "platform/ReportList.h"
#include "platform/StatusBar.h"
#include "tests/routes/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(MainWindowFrame, FirstStartShowsTheInitialLayout)
{
    Program program;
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
    EXPECT_EQ(main.JvListView1->columnCount(), 8);
    EXPECT_TRUE(main.BestDeal->isReadOnly());
    EXPECT_EQ(main.BestDeal->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(main.JvListView1->focusPolicy() & Qt::TabFocus, 0);
}

TEST(MainWindowFrame, ControlsStayInsideTheSmallestWindow)
{
    Program program;
    program.show();
    const QRect client = program.main->Panel1->rect();
    for (QWidget* child : program.main->Panel1->findChildren<QWidget*>()) {
        const QRect place(child->mapTo(program.main->Panel1, QPoint(0, 0)), child->size());
        if (child->isVisibleTo(program.main->Panel1)) {
            EXPECT_TRUE(client.contains(place)) << child->metaObject()->className();
        }
    }
}

TEST(MainWindowFrame, ResizeWidensTheBestDealBoxAndPanelZero)
{
    Program program;
    program.show();
    program.main->resize(800, 300);
    EXPECT_EQ(program.main->BestDeal->width(), 489);
    EXPECT_EQ(program.main->ProStatusBar1->width(0), 438);
    EXPECT_EQ(program.main->JvComboBox1->width(), 245);
}

TEST(MainWindowFrame, TabVisitsTheInputsInOrder)
{
    Program program;
    program.show();
    TfMain& main = *program.main;
    main.activateWindow();
    main.DestAnywhere->setFocus();
    const std::vector<QWidget*> order = {main.Money, main.Cargo, main.JvComboBox1, main.JvComboBox2,
                                         main.JvButton1, main.JvButton2};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus)) << expected->metaObject()->className();
    }
}

TEST(MainWindowFrame, ViewAndHelpItemsToggleTheirWindows)
{
    Program program;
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
    Program program;
    program.show();
    program.main->Exit1->trigger();
    EXPECT_FALSE(program.main->isVisible());
}

TEST(MainWindowFrame, HintsOfControlsShowInPanelZero)
{
    Program program;
    program.show();
    TfMain& main = *program.main;
    const std::pair<QWidget*, std::string> cases[] = {
        {main.Money, "Enter your current money"},
        {main.JvButton2, "Swap start and destination locations"},
        {main.StartAnywhere, "Start from any location"},
        {main.JvListView1->viewport(), "Show only the profitable runs"},
    };
    for (const auto& [widget, hint] : cases) {
        QTest::mouseMove(widget, widget->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(main.ProStatusBar1->text(0), hint);
    }
}
