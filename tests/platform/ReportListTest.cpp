// The report list as a widget: selection by mouse and by the program, the
// selected row's highlight, read-only cells, column widths and titles as
// painted, and copying with Ctrl+C.
#include "platform/widgets/ReportList.h"
#include "platform/widgets/ReportModel.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEngine>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a fresh list of three columns, in which Buy keeps its 50 pixels and Start and
// Note stretch. The list starts empty and hidden; tests that click or measure call fill and then
// showList.
class ReportListWidget : public testing::Test {
protected:
    ReportListWidget()
    {
        list.setColumns({{"Start", 100, true}, {"Buy", 50, false}, {"Note", 80, true}});
        list.resize(300, 160);
    }

    // Adds rows "Row 0", "Row 1" and so on, with 0, 10, 20 in the second column. The third column
    // stays empty, and some tests rely on that. The batch lives until the function returns and so
    // spans every append and cell change.
    void fill(int rows)
    {
        UpdateBatch batch(list);
        for (int i = 0; i < rows; ++i) {
            const int row = list.appendRow();
            list.setCell(row, 0, "Row " + std::to_string(i));
            list.setCellNumber(row, 1, i * 10);
        }
    }

    // Clicks, cell rectangles and column widths are only meaningful once the list has been laid
    // out on a shown window.
    void showList()
    {
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    std::string clipboard() const { return QGuiApplication::clipboard()->text().toStdString(); }

    // The point is in viewport coordinates, so clicks that use it must be sent to list.viewport()
    // and not to the list itself.
    QPoint cellCentre(int row, int column) const
    {
        return list.visualRect(list.reportModel()->index(row, column)).center();
    }

    ReportList list;
};

TEST_F(ReportListWidget, CtrlCCopiesTitlesAndTheSelectedRowOrEveryRow)
{
    fill(2);
    list.setCell(1, 2, "note");

    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // With no row selected, every row is copied. The title line has a tab after each title, the
    // last included, while rows have tabs only between cells; "Row 0" ends in a tab just because
    // its third cell is empty.
    EXPECT_EQ(clipboard(), "Start\tBuy\tNote\t\r\n"
                           "Row 0\t0\t\r\n"
                           "Row 1\t10\tnote\r\n");

    // Once a row is selected, the same keys copy that row alone, still under the titles.
    list.selectRow(1);
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Start\tBuy\tNote\t\r\n"
                           "Row 1\t10\tnote\r\n");
}

TEST_F(ReportListWidget, SelectRowSelectsOneRowWithoutScrolling)
{
    // A list 160 pixels high cannot show 200 rows at once, so row 150 is out of sight and a scroll
    // to it would move the bar from 0.
    fill(200);
    showList();
    QSignalSpy changed(&list, &ReportList::changed);

    list.selectRow(150);
    EXPECT_EQ(list.selectedRow(), 150);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    list.selectRow(3);
    // The second call must replace the first selection, and each of the two calls reports one
    // change.
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(changed.count(), 2);

    // A row of -1 takes the selection away, and selectedRow answers -1 when there is none.
    list.selectRow(-1);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(ReportListWidget, AMouseClickSelectsTheRowAndReportsAChange)
{
    fill(5);
    showList();
    QSignalSpy changed(&list, &ReportList::changed);

    // The click lands in the second column, which shows that any cell selects its whole row and
    // not only the first one.
    const QRect rowRect = list.visualRect(list.reportModel()->index(2, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowRect.center());

    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ReportListWidget, AnotherRowClickReplacesTheSelection)
{
    fill(5);
    showList();
    // After a click on row 1, Shift would normally extend the selection to rows 1 to 3 and Ctrl
    // would add row 3 to it. Here each of them must act like a plain click.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
                                                  Qt::KeyboardModifiers{Qt::ControlModifier}}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, cellCentre(3, 2));
        EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1) << "modifiers " << modifiers.toInt();
        EXPECT_EQ(list.selectedRow(), 3) << "modifiers " << modifiers.toInt();
    }
}

TEST_F(ReportListWidget, ADoubleClickOpensNoEditor)
{
    fill(3);
    showList();
    // A double-click as the mouse gives it: a click, then the second press.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
    // Qt's usual editor for a text cell is a QLineEdit placed inside the view. findChild searches
    // the whole tree below the list, so a null result means that none was opened.
    EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(list.selectedRow(), 1);

    // Nor do keys typed after it.
    QTest::keyClicks(&list, "typed");
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr);
    // The text must also be as it was, in case the keys changed the cell without an editor.
    EXPECT_EQ(list.cellText(1, 0), "Row 1");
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

    // Three rows do not fill the height, so a point just above the bottom edge lies on no row. The
    // assertion below makes sure of this before the double-click is judged.
    const QPoint belowTheRows(10, list.viewport()->height() - 2);
    ASSERT_FALSE(list.indexAt(belowTheRows).isValid());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, belowTheRows);
    // A double-click on the empty area clears the selection but is still reported, so the count
    // rises to 2.
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(doubleClicks.count(), 2);
}

TEST_F(ReportListWidget, FixedColumnsKeepTheirWidthsAndStretchedOnesShareTheRest)
{
    fill(3);
    showList();
    QHeaderView* header = list.horizontalHeader();
    // The list is first widened and then made narrower than the 230 pixels its columns were
    // declared with, so the stretched ones must shrink below their starting widths too.
    for (const int width : {300, 620, 200}) {
        list.resize(width, 160);
        // Lets pending layout work finish, so that the header's new widths are the ones measured.
        QApplication::processEvents();
        EXPECT_EQ(header->sectionSize(1), 50) << "at width " << width;
        // The sum is compared with the viewport and not with the list, whose width also includes
        // the frame and a scroll bar if one is shown.
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), list.viewport()->width())
            << "at width " << width;
        // Both columns get half of what Buy leaves. If that is an odd number of pixels, one of
        // them is a pixel wider: 249 splits into 125 and 124.
        EXPECT_LE(std::abs(header->sectionSize(0) - header->sectionSize(2)), 1) << "at width " << width;
    }
}

} // namespace

namespace {

// How many pixels of a cell's area carry the colour.
int pixelsOfColour(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, so both loops
    // include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// How many pixels of a cell's area are nearer the colour than the other one.
// Text at the window font is drawn smoothed: few of its pixels, or none,
// carry the text colour exactly, but its strokes are nearer it than the
// background.
int pixelsNearer(const QImage& image, const QRect& area, QColor colour, QColor other)
{
    // Squared distance in red, green and blue. It is only compared with another such distance, so
    // no root is needed, and its largest value, 3 * 255 * 255 = 195075, fits an int.
    const auto distance = [](QColor a, QColor b) {
        const int red = a.red() - b.red(), green = a.green() - b.green(), blue = a.blue() - b.blue();
        return red * red + green * green + blue * blue;
    };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A pixel equally far from both colours is not counted.
            count += distance(pixel, colour) < distance(pixel, other) ? 1 : 0;
        }
    return count;
}

// A paint device that keeps every text painted on it, with where it began.
class TextRecorder : public QPaintDevice {
public:
    // One piece of text as the painter handed it over, with its starting point on the baseline in
    // device coordinates.
    struct Text {
        QString text;
        QPointF at;
    };

    QPaintEngine* paintEngine() const override { return &engine_; }
    // The reference points into the engine, so it must not outlive the recorder. Texts pile up
    // over all painting done on one recorder, in the order painted.
    const std::vector<Text>& texts() const { return engine_.texts; }

protected:
    // QPainter asks these values when it begins. The width of 2000 is more than that of any list
    // painted here, the widest being 1000.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 2000;
        case PdmHeight: return 200;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same fixed scale to get the ratio back, so a plain 1 would
        // be read as a ratio close to zero.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    // Throws away everything except text. begin has to return true, or the painter would not
    // become active and no text would arrive.
    struct Engine : QPaintEngine {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // A widget is painted with the painter shifted to each part, so the point is mapped to
            // the device. Only then can it be compared with section positions and cell rectangles.
            texts.push_back({item.text(), painter()->transform().map(at)});
        }
        Type type() const override { return User; }
        std::vector<Text> texts;
    };
    // paintEngine is const but must hand out a pointer that can be changed, hence mutable.
    mutable Engine engine_;
};

// The title text the header paints over a column, as a player reads it.
QString paintedTitle(QHeaderView& header, int column)
{
    // A new recorder for each call keeps texts of earlier paintings out of the result.
    TextRecorder recorder;
    header.render(&recorder);
    const int left = header.sectionViewportPosition(column);
    QString title;
    // The column owns the pixels from its left edge up to, but not including, the next column's.
    // Pieces are joined because one title may be painted in several runs.
    for (const TextRecorder::Text& text : recorder.texts())
        if (text.at.x() >= left && text.at.x() < left + header.sectionSize(column))
            title += text.text;
    return title;
}

// The text the list paints in a cell, as a player reads it.
QString paintedCell(ReportList& list, int row, int column)
{
    TextRecorder recorder;
    // Rendering the viewport and not the whole list makes the recorded points share the origin of
    // visualRect, so no header or frame offset has to be taken off.
    list.viewport()->render(&recorder);
    const QRect cell = list.visualRect(list.model()->index(row, column));
    QString painted;
    for (const TextRecorder::Text& text : recorder.texts())
        if (cell.contains(text.at.toPoint()))
            painted += text.text;
    return painted;
}

} // namespace

TEST(ReportListTitles, ATitleTooWideForItsColumnEndsInAnEllipsis)
{
    // The results list's columns at the main window's smallest width.
    ReportList list;
    // The fixed columns take 50 + 50 + 55 + 55 = 210 pixels. At a list width of 590 that leaves at
    // most 380 for the four stretched ones, about 95 each, and at 1000 about 197 each.
    list.setColumns({{"Start Location", 0, true}, {"Destination", 0, true}, {"Commodity (Avg Price)", 0, true},
                     {"Buy", 50, false}, {"Sell", 50, false}, {"Profit #", 55, false},
                     {"Profit %", 55, false}, {"Total Profit #", 0, true}});
    list.resize(590, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QHeaderView& header = *list.horizontalHeader();
    // Confirms that the title really is too wide in the font in use; otherwise the checks on the
    // ellipsis would mean nothing.
    ASSERT_LT(header.sectionSize(2), header.fontMetrics().horizontalAdvance(QStringLiteral("Commodity (Avg Price)")));

    const QString narrow = paintedTitle(header, 2);
    // At least one letter must stand before the ellipsis, since an empty rest would pass the
    // prefix check below without proving anything.
    ASSERT_GT(narrow.size(), 1);
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    // With its last character, the ellipsis, taken off, the painted text must be an unchanged
    // beginning of the title.
    EXPECT_TRUE(QStringLiteral("Commodity (Avg Price)").startsWith(narrow.chopped(1))) << narrow.toStdString();
    EXPECT_LT(header.fontMetrics().horizontalAdvance(narrow), header.sectionSize(2));
    EXPECT_EQ(paintedTitle(header, 3), QStringLiteral("Buy"));

    list.resize(1000, 120);
    QApplication::processEvents();
    EXPECT_EQ(paintedTitle(header, 2), QStringLiteral("Commodity (Avg Price)"));
}

TEST(ReportListHighlight, TheSelectedRowStaysHighlightedWhenTheWindowIsNotActive)
{
    // A desktop palette that greys out the highlight of inactive windows.
    const QPalette desktop = QApplication::palette();
    QPalette greyed = desktop;
    // Only the inactive group is changed, so a list that painted its selection from that group
    // would show this grey and fail.
    greyed.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
    greyed.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0, 0, 0));
    QApplication::setPalette(greyed);
    // The palette belongs to the whole application. Restoring it in a destructor also covers a
    // test that leaves early on a failed assertion, and as the guard is declared before the list
    // it acts after the list is gone.
    struct RestorePalette {
        QPalette palette;
        ~RestorePalette() { QApplication::setPalette(palette); }
    } restore{desktop};

    ReportList list;
    list.setColumns({{"Start", 100, true}, {"Buy", 50, false}});
    for (const char* caption : {"Alpha", "Beta", "Gamma"})
        list.setCell(list.appendRow(), 0, caption);
    list.resize(300, 160);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.selectRow(1);
    QWidget other;
    other.show();
    other.activateWindow();
    // activateWindow only asks for activation, which arrives later through the event loop, so the
    // test has to wait for it.
    QTRY_VERIFY(other.isActiveWindow());
    ASSERT_FALSE(list.isActiveWindow());

    const QImage image = list.viewport()->grab().toImage();
    // One pixel is trimmed from each side so that lines or frames at the cell's edge do not enter
    // the count.
    const QRect selectedCell = list.visualRect(list.model()->index(1, 0)).adjusted(1, 1, -1, -1);
    const QColor highlight = greyed.color(QPalette::Active, QPalette::Highlight);
    // Text covers part of the cell, so more than half of its pixels in the active highlight colour
    // is enough. A cell of 100 by 20 would need over 1000.
    EXPECT_GT(pixelsOfColour(image, selectedCell, highlight), selectedCell.width() * selectedCell.height() / 2);
}

TEST_F(ReportListWidget, CellsPaintTheirTextAndTheSelectedRowInTheHighlight)
{
    fill(3);
    list.setCell(2, 2, std::string(200, 'W'));  // far wider than its column
    showList();
    list.selectRow(1);
    const QImage image = list.viewport()->grab().toImage();
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = list.palette().color(QPalette::Active, QPalette::Text);
    const QColor base = list.palette().color(QPalette::Active, QPalette::Base);
    const QRect selectedCell = list.visualRect(list.model()->index(1, 0)).adjusted(1, 1, -1, -1);
    const QRect plainCell = list.visualRect(list.model()->index(0, 0)).adjusted(1, 1, -1, -1);
    // Column 2 is left empty by fill, so this cell is the control: it must hold no pixel nearer
    // the text colour, which shows that the measure does not mistake the background for strokes.
    const QRect emptyCell = list.visualRect(list.model()->index(0, 2)).adjusted(1, 1, -1, -1);
    const QRect wideCell = list.visualRect(list.model()->index(2, 2)).adjusted(1, 1, -1, -1);
    EXPECT_GT(pixelsOfColour(image, selectedCell, highlight), selectedCell.width() * selectedCell.height() / 2);
    // The highlight must stay within the selected row; row 0 lies right above it and may not have
    // a single pixel of it.
    EXPECT_EQ(pixelsOfColour(image, plainCell, highlight), 0);
    EXPECT_GT(pixelsNearer(image, plainCell, text, base), 0);
    EXPECT_EQ(pixelsNearer(image, emptyCell, text, base), 0);
    // Text far too wide for its cell must still be painted in part and not left out.
    EXPECT_GT(pixelsNearer(image, wideCell, text, base), 0);
}

TEST_F(ReportListWidget, ACellTooNarrowForItsTextEndsInAnEllipsis)
{
    const QString whole = QStringLiteral("Commodity (Avg Price) of a long name");
    fill(2);
    list.setCell(0, 2, whole.toStdString());
    list.setCell(1, 2, "short");
    showList();
    const QFontMetrics metrics = list.fontMetrics();
    const int cellWidth = list.visualRect(list.model()->index(0, 2)).width();
    // The checks below only make sense if the text does not fit, whatever font the test runs with.
    ASSERT_LT(cellWidth, metrics.horizontalAdvance(whole));

    const QString narrow = paintedCell(list, 0, 2);
    ASSERT_GT(narrow.size(), 1);
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_TRUE(whole.startsWith(narrow.chopped(1))) << narrow.toStdString();
    EXPECT_LT(metrics.horizontalAdvance(narrow), cellWidth);
    // Cells whose text fits, in the same column and in another, are painted without an ellipsis.
    EXPECT_EQ(paintedCell(list, 1, 2), QStringLiteral("short"));
    EXPECT_EQ(paintedCell(list, 1, 0), QStringLiteral("Row 1"));

    // Wide enough again, the same text is painted whole.
    list.resize(1000, 160);
    QApplication::processEvents();
    // Asserted first, with some pixels to spare, so that a cell still too narrow fails here and is
    // not taken for wrong shortening.
    ASSERT_GT(list.visualRect(list.model()->index(0, 2)).width(), metrics.horizontalAdvance(whole) + 6);
    EXPECT_EQ(paintedCell(list, 0, 2), whole);
}
