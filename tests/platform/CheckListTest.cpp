/*
 * Drives a visible two-column CheckList through its layout, its check marks and its keyboard and
 * mouse input. The fixture fills and shows the list before each test, because item rectangles and
 * simulated clicks depend on a finished layout. Layout tests read the rectangles of items, while
 * the others change check marks by code, click or key and read them back with isChecked().
 */
#include "platform/widgets/CheckList.h"

#include "platform/base/Errors.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CheckListTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.setColumns(2);
        // A height of 98 holds at most seven whole rows of 13 pixels (7 x 13 = 91), so nine items
        // must run on into the second column.
        list.resize(303, 98);
        list.setItems({"Bretonia Armed Forces", "Bounty Hunters Guild", "Corsairs", "Gas Miners Guild",
                       "Junkers", "Kusari Naval Forces", "Liberty Navy", "Outcasts", "Xenos"});
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // Asks the style where it draws the check box, as its place differs between styles. The result
    // is in viewport coordinates, so clicks must be sent to the viewport and not to the list.
    QPoint checkBoxOf(int index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualItemRect(list.item(index));
        // Without HasCheckIndicator the style reserves no room for a check box and there would be
        // no point to click.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = list.item(index)->text();
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
    }

    CheckList list;
};

TEST_F(CheckListTest, ItemsRunDownTheFirstColumnThenOnIntoTheSecond)
{
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    EXPECT_EQ(second.left(), first.left());
    EXPECT_GT(second.top(), first.top());

    const QRect last = list.visualItemRect(list.item(list.itemCount() - 1));
    // The second column starts at half the viewport width; the bounds leave room for rounding and
    // a small margin.
    const int halfWidth = list.viewport()->width() / 2;
    EXPECT_GE(last.left(), halfWidth - 1);
    EXPECT_LT(last.left(), halfWidth + 8);
}

TEST_F(CheckListTest, RowsAreThirteenPixelsHigh)
{
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    EXPECT_EQ(first.height(), 13);
    EXPECT_EQ(second.top() - first.top(), 13);
}

TEST_F(CheckListTest, ColumnsFollowTheWidthOnResize)
{
    list.resize(503, 98);
    // Lets pending layout work finish before the rectangles are read. With 200 more pixels of
    // width the second column moves about 100 to the right, far beyond the tolerance of 8, so a
    // stale layout fails.
    QApplication::processEvents();
    const QRect last = list.visualItemRect(list.item(list.itemCount() - 1));
    EXPECT_NEAR(last.left(), list.viewport()->width() / 2, 8);
}

TEST_F(CheckListTest, NewItemsAreUncheckedAndCheckAllUncheckAllCoverEveryItem)
{
    ASSERT_EQ(list.itemCount(), 9);
    for (int i = 0; i < list.itemCount(); ++i)
        EXPECT_FALSE(list.isChecked(i)) << i;

    list.checkAll();
    for (int i = 0; i < list.itemCount(); ++i)
        EXPECT_TRUE(list.isChecked(i)) << i;
    list.uncheckAll();
    for (int i = 0; i < list.itemCount(); ++i)
        EXPECT_FALSE(list.isChecked(i)) << i;
}

TEST_F(CheckListTest, SetItemsReplacesEverythingUnchecked)
{
    // Checking all the old items first shows that no mark carries over to new items at the same
    // positions.
    list.checkAll();
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the \x escape.
    list.setItems({"Zoners", "L\xFC" "beck"});
    ASSERT_EQ(list.itemCount(), 2);
    EXPECT_EQ(list.itemText(1), "L\xFC" "beck");
    EXPECT_FALSE(list.isChecked(0));
    EXPECT_FALSE(list.isChecked(1));
}

TEST_F(CheckListTest, AClickOnACheckBoxTogglesThatItemOnly)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, checkBoxOf(7));
    EXPECT_TRUE(list.isChecked(7));
    // The neighbour is checked too, to catch a click that is mapped to the wrong row.
    EXPECT_FALSE(list.isChecked(6));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, checkBoxOf(7));
    EXPECT_FALSE(list.isChecked(7));
}

TEST_F(CheckListTest, SpaceTogglesTheCurrentItem)
{
    list.setFocus();
    list.setCurrentRow(2);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.isChecked(2));
}

TEST_F(CheckListTest, PositionsOutsideTheListThrow)
{
    // Nine items make 0 to 8 the valid positions; 9 and -1 are the nearest ones outside, and 8
    // must still work.
    EXPECT_THROW(list.isChecked(9), ListIndexError);
    EXPECT_THROW(list.setChecked(-1, true), ListIndexError);
    list.setChecked(8, true);
    EXPECT_TRUE(list.isChecked(8));
}

} // namespace
