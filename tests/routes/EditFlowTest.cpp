// One edit from end to end: a price changed through Commodity Info and the
// Edit Value window shows in the next computation and reaches ORV.Dat when
// the player saves on closing.
#include "core/MasterData.h"
#include "platform/base/WholeFile.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ReportList.h"
#include "tests/routes/ProgramFixture.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Zero-based place of gold among the commodities; goldField turns it into an index in a location's
// line.
constexpr int Gold = 14;

// Picks the gold runs out of the results by the text of the commodity column, average price
// included, and joins start, destination, buy and sell price into one line each, so that a whole
// result compares as a string.
std::vector<std::string> goldRows(const ReportList& results)
{
    std::vector<std::string> rows;
    for (int row = 0; row < results.rowCount(); ++row) {
        if (results.cellText(row, 2) == "Gold (425)")
            rows.push_back(results.cellText(row, 0) + " to " + results.cellText(row, 1) + " at "
                           + results.cellText(row, 3) + " for " + results.cellText(row, 4));
    }
    return rows;
}

// The Gold field of a location's line in a master data file.
std::string goldField(const std::string& file, const std::string& location)
{
    // The line break in front and the comma behind make this match a whole first field, not a part
    // of a longer name.
    const std::size_t line = file.find("\r\n" + location + ",");
    EXPECT_NE(line, std::string::npos) << location;
    StringList fields;
    // The match begins at the line break, so the text starts 2 further on: a match at 100 with the
    // next break at 150 gives 150 - 100 - 2 = 48 characters from 102.
    SplitString(file.substr(line + 2, file.find("\r\n", line + 2) - line - 2), ',', fields);
    // Five fields come before the commodities and each commodity takes two, so gold's price is
    // field 5 + 2 * 14 = 33.
    return fields[5 + 2 * Gold];
}

TEST(EditFlow, APriceChangedInTheEditorIsSearchedAndSavedOnClose)
{
    ProgramFixture program;
    program.show();
    TfMain& main = *program.main;
    // The typed beginnings are enough: the run found further down names Planet Cambridge and
    // Aberdeen Border Station in full.
    QTest::keyClicks(main.JvComboBox1, "Planet Camb");
    QTest::keyClicks(main.JvComboBox2, "Aberdeen");
    QTest::mouseClick(main.JvButton1, Qt::LeftButton);
    EXPECT_TRUE(goldRows(*main.JvListView1).empty());  // 543 at Planet Cambridge, 425 at Aberdeen

    main.CommodityInfo1->trigger();
    TfComInfo& comInfo = *program.comInfo;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&comInfo));
    QTest::keyClicks(comInfo.JvComboBox3, "Gold");
    ReportList& list = *comInfo.JvListView2;
    int row = 0;
    while (row < list.rowCount() && list.cellText(row, 0) != "Planet Cambridge")
        ++row;
    // Stops the test when the location isn't listed, before the row is used as an index.
    ASSERT_LT(row, list.rowCount());
    const QModelIndex index = list.reportModel()->index(row, 1);
    // The double click goes to a point in the viewport, so the price cell has to be scrolled into
    // view first.
    list.scrollTo(index);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());

    TfEditValue& editor = *program.editValue;
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Edit1->text(), QStringLiteral("543"));
    // Selects the old price so that the typed digits replace 543 instead of joining it.
    QTest::keyClick(editor.Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor.Edit1, "300");
    QTest::mouseClick(editor.Button1, Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());

    // The choosers still hold both locations, so the same search runs again; now 300 is below 425
    // and gives one run.
    QTest::mouseClick(main.JvButton1, Qt::LeftButton);
    EXPECT_EQ(goldRows(*main.JvListView1),
              std::vector<std::string>{"Planet Cambridge to Aberdeen Border Station at 300 for 425"});

    // Queued before the close that asks for it. One answer is enough, because without an ORV.Dat
    // there is no question about overwriting.
    program.dialogs.answer(true);
    EXPECT_TRUE(program.close());
    EXPECT_EQ(program.dialogs.questions(),
              std::vector<std::string>{"Would you like to save your changes to the data?"});
    EXPECT_TRUE(program.dialogs.errors().empty());
    const std::string saved = readWholeFile("ORV.Dat");
    EXPECT_EQ(goldField(saved, "Planet Cambridge"), "300");
    EXPECT_EQ(goldField(saved, "Aberdeen Border Station"), "425");
}

} // namespace
