// The report list as a widget: its view settings, copying with Ctrl+C, and
// the one selected row that the program selects without scrolling.
#include "platform/ReportList.h"
#include "platform/ReportModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

class ReportListWidget : public testing::Test {
protected:
    ReportListWidget()
    {
        list.setColumns({{"Start", 100, true}, {"Buy", 50, false}, {"Note", 80, true}});
        list.resize(300, 160);
    }

    void fill(int rows)
    {
        UpdateBatch batch(list);
        for (int i = 0; i < rows; ++i) {
            const int row = list.appendRow();
            list.setCell(row, 0, "Row " + std::to_string(i));
            list.setCellNumber(row, 1, i * 10);
        }
    }

    void showList()
    {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    std::string clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

    ReportList list;
};

TEST_F(ReportListWidget, IsAReadOnlySingleRowSelectionWithFixedAndStretchedColumns)
{
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(list.focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(list.showGrid());
    EXPECT_TRUE(list.verticalHeader()->isHidden());
    EXPECT_EQ(list.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    QHeaderView* header = list.horizontalHeader();
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(header->sectionSize(1), 50);
    EXPECT_EQ(list.columnCount(), 3);
}

TEST_F(ReportListWidget, SelectionStaysHighlightedWithoutFocus)
{
    const QPalette colours = list.palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        EXPECT_EQ(colours.color(QPalette::Inactive, role), colours.color(QPalette::Active, role));
}

TEST_F(ReportListWidget, CtrlCCopiesTitlesAndTheSelectedRowOrEveryRow)
{
    fill(2);
    list.setCell(1, 2, "note");

    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Start\tBuy\tNote\t\r\n"
                           "Row 0\t0\t\r\n"
                           "Row 1\t10\tnote\r\n");

    list.selectRow(1);
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Start\tBuy\tNote\t\r\n"
                           "Row 1\t10\tnote\r\n");
}

TEST_F(ReportListWidget, SelectRowSelectsOneRowWithoutScrolling)
{
    fill(200);
    showList();
    QSignalSpy changed(&list, &ReportList::changed);

    list.selectRow(150);
    EXPECT_EQ(list.selectedRow(), 150);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    list.selectRow(3);
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(changed.count(), 2);

    list.selectRow(-1);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(ReportListWidget, AMouseClickSelectsTheRowAndReportsAChange)
{
    fill(5);
    showList();
    QSignalSpy changed(&list, &ReportList::changed);

    const QRect rowRect = list.visualRect(list.reportModel()->index(2, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowRect.center());

    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace

namespace {

// How many pixels of a cell's area carry the colour.
int pixelsOfColour(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

TEST_F(ReportListWidget, DoubleClickSelectsTheRowUnderThePointerOrNone)
{
    fill(3);
    showList();
    QSignalSpy doubleClicks(&list, &ReportList::listDoubleClicked);

    const QRect second = list.visualRect(list.reportModel()->index(1, 2));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(doubleClicks.count(), 1);

    const QPoint belowTheRows(10, list.viewport()->height() - 2);
    ASSERT_FALSE(list.indexAt(belowTheRows).isValid());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, belowTheRows);
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(doubleClicks.count(), 2);
}

} // namespace

TEST_F(ReportListWidget, CellsPaintTheirTextAndTheSelectedRowInTheHighlight)
{
    fill(3);
    list.setCell(2, 2, std::string(200, 'W'));  // far wider than its column
    showList();
    list.selectRow(1);
    const QImage image = list.viewport()->grab().toImage();
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = list.palette().color(QPalette::Active, QPalette::Text);
    const QRect selectedCell = list.visualRect(list.model()->index(1, 0)).adjusted(1, 1, -1, -1);
    const QRect plainCell = list.visualRect(list.model()->index(0, 0)).adjusted(1, 1, -1, -1);
    const QRect emptyCell = list.visualRect(list.model()->index(0, 2)).adjusted(1, 1, -1, -1);
    const QRect wideCell = list.visualRect(list.model()->index(2, 2)).adjusted(1, 1, -1, -1);
    EXPECT_GT(pixelsOfColour(image, selectedCell, highlight), selectedCell.width() * selectedCell.height() / 2);
    EXPECT_EQ(pixelsOfColour(image, plainCell, highlight), 0);
    EXPECT_GT(pixelsOfColour(image, plainCell, text), 0);
    EXPECT_EQ(pixelsOfColour(image, emptyCell, text), 0);
    EXPECT_GT(pixelsOfColour(image, wideCell, text), 0);
}
