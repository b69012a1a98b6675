// The report list's rows: caption order while rows are appended, update
// batches as views see them, column-title sorting and the cells' texts.
#include "platform/base/Errors.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/ReportModel.h"
#include "platform/widgets/ReportSortKey.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A three-column list with a model tester attached for the whole test. In Fatal mode the tester
// aborts the run as soon as the model breaks the item model rules, so each test also checks the
// signals sent along the way.
class ReportRows : public testing::Test {
protected:
    // Both members exist by the time this body runs, so the tester already watches the columns
    // being set.
    ReportRows()
    {
        list.setColumns({{"Start", 100, true}, {"Tag", 60, false}, {"Buy", 60, false}});
    }

    // Appends one row the way the route search does: sorting off, append,
    // fill by position, sorting on, all in a nested batch.
    void addRow(std::initializer_list<std::string_view> cells)
    {
        // With caption sorting off, the new row keeps the index that appendRow returned while its
        // cells are filled. Were it on, the row could move away once its caption is known and the
        // later cells could land in another row.
        list.setSortByCaption(false);
        UpdateBatch batch(list);
        const int row = list.appendRow();
        // Cells go in from column 0 on. A row given fewer texts than there are columns leaves the
        // rest as appendRow made them.
        int column = 0;
        for (std::string_view text : cells)
            list.setCell(row, column++, text);
        // This runs before the batch's destructor, so the row is filled and sorting is back on
        // when the batch ends.
        list.setSortByCaption(true);
    }

    // Reads through the list and not through its view model, which inside a batch still reports
    // the rows from before it.
    std::vector<std::string> columnTexts(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts.push_back(list.cellText(row, column));
        return texts;
    }

    using Texts = std::vector<std::string>;

    // Declared before the tester because the tester's initialiser asks it for the model.
    // Destruction runs the other way round, so the tester goes first.
    ReportList list;
    QAbstractItemModelTester tester{list.reportModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The second column holds the order of appending, which tells rows with equal captions apart: the
// three Betas must come out as 1, 3, 6.
TEST_F(ReportRows, AppendedRowsStandInCaptionOrderAndEqualCaptionsKeepTheirOrder)
{
    addRow({"Beta", "1"});
    addRow({"Alpha", "2"});
    addRow({"Beta", "3"});
    addRow({"Gamma", "4"});
    addRow({"Alpha", "5"});
    addRow({"Beta", "6"});

    EXPECT_EQ(columnTexts(0), (Texts{"Alpha", "Alpha", "Beta", "Beta", "Beta", "Gamma"}));
    EXPECT_EQ(columnTexts(1), (Texts{"2", "5", "1", "3", "6", "4"}));
}

// By bytes the order would be Luna, Lyra, L\xFC..., luna, since capitals come before small letters
// and \xFC after both. Collation ranks \xFC with u and sets case aside at first, so the third
// letters decide: b, n, n, r.
TEST_F(ReportRows, CaptionsCompareByCollationNotByBytes)
{
    addRow({"Lyra"});
    // The literal is split because b, e and c are hex digits and would otherwise be read as part
    // of the \xFC escape.
    addRow({"L\xFC" "beck Border Station"});
    addRow({"luna"});
    addRow({"Luna"});

    EXPECT_EQ(columnTexts(0), (Texts{"L\xFC" "beck Border Station", "luna", "Luna", "Lyra"}));
}

TEST_F(ReportRows, ViewsSeeBatchRowsOnlyWhenTheOutermostBatchEnds)
{
    // Created before the batch, so an insertion reported too early would be counted as well.
    QSignalSpy inserted(list.reportModel(), &QAbstractItemModel::rowsInserted);
    {
        // Each addRow opens and ends a batch of its own inside this one. Ending an inner batch
        // must not publish anything.
        UpdateBatch outer(list);
        addRow({"Beta", "1"});
        addRow({"Alpha", "2"});
        addRow({"Gamma", "3"});

        // The list itself counts the rows at once, while the model that views read still has none.
        EXPECT_EQ(list.rowCount(), 3);
        EXPECT_EQ(list.reportModel()->rowCount(), 0);
        EXPECT_FALSE(list.reportModel()->index(0, 0).isValid());
        EXPECT_FALSE(list.viewport()->updatesEnabled());
        EXPECT_EQ(inserted.count(), 0);
    }
    EXPECT_TRUE(list.viewport()->updatesEnabled());
    // One signal stands for all three rows. Its arguments are the parent, the first row and the
    // last row, here 0 and 2.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(list.reportModel()->rowCount(), 3);
    // The rows are already in caption order when views first read them, though Beta was appended
    // first.
    EXPECT_EQ(list.reportModel()->index(0, 0).data().toString(), QStringLiteral("Alpha"));
}

// The rows are passed as ready cells built from pool ids, so a view can read them complete when it
// hears of the insertion.
TEST_F(ReportRows, AnAppendOutsideABatchIsOneInsertedRowWithItsCells)
{
    QSignalSpy inserted(list.reportModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(list.reportModel(), &QAbstractItemModel::dataChanged);
    const int32_t alpha = list.internText("Alpha");
    const int32_t beta = list.internText("Beta");
    list.setSortByCaption(true);
    list.appendRow({ReportCell::ofText(beta), ReportCell::ofNumber(1)});
    list.appendRow({ReportCell::ofText(alpha), ReportCell::ofNumber(2)});
    list.appendRow();

    ASSERT_EQ(inserted.count(), 3);
    // Alpha is inserted at the end, at row 1, and gets ahead of Beta by a separate reordering. The
    // signal therefore names 1 and not its final place.
    EXPECT_EQ(inserted[1][1].toInt(), 1);
    // Filling the row after inserting it would show up here as a change of data.
    EXPECT_EQ(changed.count(), 0);
    // The row appended without cells has an empty caption, which sorts before the others.
    EXPECT_EQ(columnTexts(0), (Texts{"", "Alpha", "Beta"}));
    EXPECT_EQ(list.reportModel()->index(1, 1).data().toString(), QStringLiteral("2"));
}

// The selection belongs to the row and not to its number. Gamma is selected at 1, two rows then
// sort in ahead of it, and it must be found selected at 3.
TEST_F(ReportRows, RowsMovedInsideABatchKeepTheSelectedRow)
{
    addRow({"Delta", "1"});
    addRow({"Gamma", "2"});
    list.selectRow(1);
    {
        UpdateBatch outer(list);
        addRow({"Alpha", "3"});
        addRow({"Beta", "4"});
    }
    EXPECT_EQ(columnTexts(0), (Texts{"Alpha", "Beta", "Delta", "Gamma"}));
    ASSERT_EQ(list.selectedRow(), 3);
    // The second column proves that it is the same row and not just a plausible index.
    EXPECT_EQ(list.cellText(3, 1), "2");
}

// Clearing does not wait for the batch to end, unlike appending: the views' model is empty
// straight away, but the row added next stays hidden from it until the batch is over.
TEST_F(ReportRows, ClearEmptiesTheListAtOnceEvenInsideABatch)
{
    addRow({"Alpha", "1"});
    // Taken before the clear and used after it, to show that an id does not outlive the pool that
    // gave it.
    const int32_t staleId = list.internText("Old text");
    QSignalSpy changed(&list, &ReportList::changed);
    {
        UpdateBatch batch(list);
        list.clear();
        EXPECT_EQ(list.rowCount(), 0);
        EXPECT_EQ(list.reportModel()->rowCount(), 0);
        addRow({"Beta", "2"});
        EXPECT_EQ(list.reportModel()->rowCount(), 0);
    }
    // The clear and the append share one batch and are announced together, once.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(columnTexts(0), (Texts{"Beta"}));
    // The pool went with the rows: ids from before the clear are gone.
    EXPECT_THROW(list.setCellText(0, 1, staleId), ListIndexError);
}

// Each pair is compared both ways round, because a sort needs swapped arguments to give the
// opposite sign.
TEST(ReportSortKeyTest, NumbersCompareAsNumbersOtherTextsByCharacterCodes)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // A leading number decides and what follows it is ignored, so "12 units" equals "12" and
    // "1.2.9" equals "1.2". The comma counts as a decimal point: "9,5" is 9.5 and above 9.25,
    // where a plain 9 would be below. Numbers come before other texts and the empty text before
    // "0". The 20-digit pair differs in its last digit only, which a 64-bit integer could not hold
    // nor a double tell apart. \xE9 after z needs bytes compared as unsigned.
    const Case cases[] = {
        {"95", "120", -1},    {"33%", "150%", -1}, {"9.5", "10", -1},   {"9,5", "9.25", 1},
        {"007", "7", 0},      {"1.50", "1.5", 0},  {"12 units", "12", 0}, {"1.2.9", "1.2", 0},
        {"99999999999999999999", "99999999999999999998", 1},
        {"95", "abc", -1},    {"abc", "120", 1},   {"B", "a", -1},      {"\xE9", "z", 1},
        {"", "0", -1},        {"-5", "3", -1},
    };
    for (const Case& c : cases) {
        const int order = ReportSortKey::compare(ReportSortKey(c.a), ReportSortKey(c.b));
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before the
        // comparison.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " vs " << c.b;
        const int reverse = ReportSortKey::compare(ReportSortKey(c.b), ReportSortKey(c.a));
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.order) << c.b << " vs " << c.a;
    }
}

// Column sorts of many rows with every kind of cell, against a stable sort
// by the comparison of their texts. "Whole" holds no number with a fraction
// or of many digits; each of the other columns holds one such kind.
class ReportColumnSort : public testing::Test {
protected:
    ReportColumnSort()
    {
        // The first column holds a label for each row; the other four are the ones sorted.
        model.setColumns({"Row", "Whole", "Suffix .5", "Long", "Fraction"});
        const int32_t percent = model.internText("%");
        const int32_t goesOn = model.internText("5");   // 12 then "5" shows 125
        const int32_t point = model.internText(".5");   // 12 then ".5" shows 12.5
        // Texts that tie as numbers, such as "007", "7" and "7 units", stand beside texts that are
        // no numbers at all.
        const std::vector<std::string> texts{"", "007", "7", "7 units", "95", "abc", "Abc", "-3",
                                             "~", "\xE9", " 9", "999999999999999999", "1,0", "0"};
        // The fixed seed gives the same series of draws in each run, so a failure can be repeated.
        std::mt19937 random(7);
        // Gives 0 up to count - 1.
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        // One batch around all 600 rows, so that views hear of them together at endUpdate.
        model.beginUpdate();
        for (int row = 0; row < 600; ++row) {
            const int at = model.appendRow();
            // Labels run from 1000 to 1599 and are unique, so the labels alone tell which order
            // the rows are in.
            model.setCell(at, 0, std::to_string(1000 + row));
            switch (pick(7)) {
            case 0: break; // empty
            case 1: model.setCell(at, 1, texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))]); break;
            case 2: model.setCellNumber(at, 1, pick(300), percent); break;
            // The suffix is a digit, so the number stored is not the number shown: 12 must sort as
            // 125, and 9 as 95.
            case 3: model.setCellNumber(at, 1, pick(20), goesOn); break;
            // From -100 to 99. The -1 in the suffix's place stands for no suffix.
            case 4: model.setCellNumber(at, 1, pick(200) - 100, -1); break;
            // At most 20 bits moved up by at most 39, so the result stays below 2 to the power of
            // 59 and cannot overflow.
            case 5: model.setCellNumber(at, 1, int64_t(pick(1 << 20)) << pick(40), -1); break;
            default: model.setCellNumber(at, 1, pick(2) == 0 ? INT64_MIN : (int64_t(1) << 61) - 1, -1); break;
            }
            // A suffix can change the value too: 12 with ".5" must sort between "12%" and "13%",
            // although both 12s are stored alike.
            model.setCellNumber(at, 2, pick(40), pick(3) == 0 ? point : percent);
            // The large values are INT64_MAX and its neighbour one below. As doubles both would
            // round to the same number, so only an exact comparison orders them.
            if (pick(4) == 0)
                model.setCell(at, 3, "abc");
            else
                model.setCellNumber(at, 3, pick(3) == 0 ? INT64_MAX - pick(2) : pick(40), -1);
            // 9.25 and 9,5 must fall between the whole numbers 9 and 10.
            if (pick(2) == 0)
                model.setCellNumber(at, 4, pick(40), -1);
            else
                model.setCell(at, 4, pick(2) == 0 ? "9.25" : "9,5");
        }
        model.endUpdate();
    }

    // The row labels after sorting column as a stable sort by the cells' texts would.
    std::vector<std::string> expectedOrder(int column, bool descending) const
    {
        // Row numbers are sorted in place of the rows, so the model stays untouched. They start in
        // the order now shown, which is the order that ties must keep.
        std::vector<int> rows(static_cast<std::size_t>(model.rows()));
        for (int row = 0; row < model.rows(); ++row)
            rows[static_cast<std::size_t>(row)] = row;
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const int order = ReportSortKey::compare(ReportSortKey(model.cellText(a, column)),
                                                     ReportSortKey(model.cellText(b, column)));
            // Descending swaps the test and does not reverse an ascending result, since reversing
            // would also turn round the rows that tie.
            return descending ? order > 0 : order < 0;
        });
        std::vector<std::string> labels;
        for (const int row : rows)
            labels.push_back(model.cellText(row, 0));
        return labels;
    }

    std::vector<std::string> labels() const
    {
        std::vector<std::string> shown;
        for (int row = 0; row < model.rows(); ++row)
            shown.push_back(model.cellText(row, 0));
        return shown;
    }

    // Declared before the tester, which takes its address and must be destroyed first.
    ReportModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Nothing is reset between sorts: each starts from the order the last one left, so ties carry
// earlier sorts along and a sort that is not stable shows up.
TEST_F(ReportColumnSort, EveryKindOfCellSortsByTheTextItShows)
{
    for (const int column : {1, 2, 3, 4}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder}) {
            // Must be worked out before the model sorts, because the places of equal cells depend
            // on the order before the sort.
            const std::vector<std::string> expected = expectedOrder(column, order == Qt::DescendingOrder);
            model.sortByColumn(column, order);
            ASSERT_EQ(labels(), expected) << "column " << column << ", order " << order;
        }
    }
}

TEST_F(ReportRows, ColumnTitleClicksSortAscendingDescendingAscending)
{
    // Columns 1 and 2 get the same texts, so one pair of expected lists serves both.
    for (const char* buy : {"120", "abc", "95", "10", "9.5"})
        addRow({"Alpha", buy, buy});
    const Texts ascending{"9.5", "10", "95", "120", "abc"};
    const Texts descending{"abc", "120", "95", "10", "9.5"};

    list.clickColumnTitle(2);
    EXPECT_EQ(columnTexts(2), ascending);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    list.clickColumnTitle(2);
    EXPECT_EQ(columnTexts(2), descending);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    list.clickColumnTitle(2);
    EXPECT_EQ(columnTexts(2), ascending);

    // Column 2 has now been clicked four times. That count must not carry over to column 1, whose
    // first click sorts ascending.
    list.clickColumnTitle(2);
    list.clickColumnTitle(1);
    EXPECT_EQ(columnTexts(1), ascending) << "another column starts ascending";
}

// "5%" compares as 5, so there are two pairs of equals: Beta and Delta with 3, Alpha and Gamma
// with 5.
TEST_F(ReportRows, ColumnSortIsStableAndKeepsTheSelectedRow)
{
    addRow({"Alpha", "a", "5"});
    addRow({"Beta", "b", "3"});
    addRow({"Gamma", "c", "5%"});
    addRow({"Delta", "d", "3"});
    // Caption order has put Delta ahead of Gamma, so it stands at 2 though it was appended last.
    list.selectRow(2); // Delta

    list.clickColumnTitle(2);
    EXPECT_EQ(columnTexts(1), (Texts{"b", "d", "a", "c"}));
    EXPECT_EQ(list.cellText(list.selectedRow(), 0), "Delta");

    list.clickColumnTitle(2);
    // The pairs change places but keep their inner order. Simply reversing the ascending result
    // would give c, a, d, b.
    EXPECT_EQ(columnTexts(1), (Texts{"a", "c", "b", "d"}));
    EXPECT_EQ(list.cellText(list.selectedRow(), 0), "Delta");
}

TEST_F(ReportRows, AClickOnTheHeaderSortsByThatColumn)
{
    addRow({"Alpha", "", "120"});
    addRow({"Beta", "", "95"});
    // Wider than the three columns, whose set widths add up to 220, so that the third one is in
    // view to be clicked.
    list.resize(400, 200);
    list.show();
    // The click is aimed by the header's geometry, so the window has to be up before that is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QHeaderView* header = list.horizontalHeader();
    // The middle of the third title, in the coordinates of the header's viewport, which is what
    // receives the click.
    const QPoint onBuy(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onBuy);
    EXPECT_EQ(columnTexts(2), (Texts{"95", "120"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onBuy);
    EXPECT_EQ(columnTexts(2), (Texts{"120", "95"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

// addRow switches caption sorting back on, which replaces the column's order, takes the sort mark
// off the header and forgets the clicks so far.
TEST_F(ReportRows, AnAppendAfterAColumnSortBringsBackTheCaptionOrder)
{
    addRow({"Alpha", "1", "120"});
    addRow({"Beta", "2", "95"});
    addRow({"Gamma", "3", "95"});
    list.clickColumnTitle(2);
    list.clickColumnTitle(2);
    list.clickColumnTitle(2);
    // Ascending again after three clicks: the two 95s in caption order, then 120.
    ASSERT_EQ(columnTexts(0), (Texts{"Beta", "Gamma", "Alpha"}));

    addRow({"Beta", "4", "1"});
    EXPECT_EQ(columnTexts(0), (Texts{"Alpha", "Beta", "Beta", "Gamma"}));
    // The new Beta, "4", goes behind the older one, "2", as equal captions do without a column
    // sort in between.
    EXPECT_EQ(columnTexts(1), (Texts{"1", "2", "4", "3"}));
    // Qt's header uses -1 for no marked section.
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), -1);

    list.clickColumnTitle(2);
    EXPECT_EQ(columnTexts(2), (Texts{"1", "95", "95", "120"})) << "the click cycle starts afresh";
}

TEST_F(ReportRows, NumberCellsFormatWhenReadAndConvertBackToIntegers)
{
    list.appendRow();
    const int32_t percent = list.internText("%");
    list.setCellNumber(0, 0, -42);
    list.setCellNumber(0, 1, 150, percent);
    // Does not fit in 32 bits, so it can be shown as text but not read with cellInteger.
    list.setCellNumber(0, 2, 5000000000);

    EXPECT_EQ(list.cellText(0, 0), "-42");
    EXPECT_EQ(list.cellText(0, 1), "150%");
    EXPECT_EQ(list.reportModel()->index(0, 1).data().toString(), QStringLiteral("150%"));
    EXPECT_EQ(list.cellInteger(0, 0), -42);
    // The suffix is part of the cell's text, and "150%" is no integer.
    EXPECT_THROW(list.cellInteger(0, 1), ConvertError);
    EXPECT_THROW(list.cellInteger(0, 2), ConvertError);

    // A text cell converts as well, and a leading $ marks hexadecimal: 1F is 16 + 15 = 31.
    list.setCell(0, 1, "$1F");
    EXPECT_EQ(list.cellInteger(0, 1), 31);
    list.clearCell(0, 1);
    EXPECT_EQ(list.cellText(0, 1), "");
}

// The values lie on both sides of plus and minus 2 to the power of 61, and at the two ends of 64
// bits, each with and without a suffix.
TEST_F(ReportRows, NumbersKeepEveryValueWhateverTheirSize)
{
    // Cells are small; numbers too wide for one still read back exactly.
    const int64_t values[] = {INT64_MIN, -(int64_t(1) << 61) - 1, -(int64_t(1) << 61), -1, 0,
                              (int64_t(1) << 61) - 1, int64_t(1) << 61, INT64_MAX};
    const int32_t percent = list.internText("%");
    for (const int64_t value : values) {
        const int row = list.appendRow();
        list.setCellNumber(row, 1, value);
        list.setCellNumber(row, 2, value, percent);
        EXPECT_EQ(list.cellText(row, 1), std::to_string(value));
        EXPECT_EQ(list.cellText(row, 2), std::to_string(value) + "%");
    }
    list.appendRow({ReportCell::ofText(percent), ReportCell::ofNumber(INT32_MIN, percent),
                    ReportCell::ofNumber(INT32_MAX)});
    const int last = list.rowCount() - 1;
    EXPECT_EQ(list.cellText(last, 1), "-2147483648%");
    EXPECT_EQ(list.cellInteger(last, 2), INT32_MAX);
    // The suffix id lies far outside the pool, which holds only a few texts here.
    EXPECT_THROW(list.appendRow({ReportCell::ofNumber(1, 1 << 30)}), ListIndexError);
    EXPECT_THROW(list.appendRow({ReportCell::ofText(-1)}), ListIndexError);
    // The bad cell comes after a good one, so the row must be refused as a whole.
    EXPECT_THROW(list.appendRow({ReportCell{}, ReportCell::ofText(99)}), ListIndexError);
    // None of the three refused rows was left behind.
    EXPECT_EQ(list.rowCount(), last + 1);
}

TEST(ReportTextPool, AFullPoolRefusesANewTextAndKeepsTheOnesItHas)
{
    // The argument is the most different texts the pool takes, here two.
    ReportModel model(2);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    model.setColumns({"Start", "Profit %"});
    model.appendRow();
    // The first id is 0 although two titles were set before, so column titles take no place in the
    // pool.
    EXPECT_EQ(model.internText("Alpha"), 0);
    EXPECT_EQ(model.internText("%"), 1);

    expectError<TextPoolFullError>([&] { model.internText("Beta"); },
                                   "Too many different texts in one list (at most 2)");
    EXPECT_THROW(model.setCell(0, 0, "Beta"), TextPoolFullError);
    // A number a cell cannot hold with its suffix is kept as a new text.
    EXPECT_THROW(model.setCellNumber(0, 1, int64_t(1) << 40, 1), TextPoolFullError);
    // A refused write leaves the cell as it was, here still empty.
    EXPECT_EQ(model.cellText(0, 0), "");
    EXPECT_EQ(model.cellText(0, 1), "");

    // A text already in the pool is found again and needs no room, so a full pool still serves it.
    EXPECT_EQ(model.internText("Alpha"), 0);
    model.setCell(0, 0, "Alpha");
    // 12 fits in the cell beside its suffix id, so no new text is needed, unlike the large number
    // above.
    model.setCellNumber(0, 1, 12, 1);
    EXPECT_EQ(model.cellText(0, 0), "Alpha");
    EXPECT_EQ(model.cellText(0, 1), "12%");

    model.clear();
    EXPECT_EQ(model.internText("Beta"), 0) << "a cleared list starts an empty pool";
}

// With one row and three columns, row 1 and column 3 are the first places outside. Text and suffix
// ids that the pool never gave out raise the same error.
TEST_F(ReportRows, CellsOutsideTheListAreIndexErrors)
{
    list.appendRow();
    EXPECT_THROW(list.setCell(1, 0, "x"), ListIndexError);
    EXPECT_THROW(list.setCell(0, 3, "x"), ListIndexError);
    EXPECT_THROW(list.cellText(-1, 0), ListIndexError);
    EXPECT_THROW(list.setCellText(0, 0, 99), ListIndexError);
    EXPECT_THROW(list.setCellNumber(0, 0, 1, 99), ListIndexError);
    EXPECT_THROW(list.selectRow(1), ListIndexError);
}

TEST_F(ReportRows, TextsShowInTheViewAsUnicode)
{
    addRow({"L\xFC" "beck"});
    // The single byte \xFC reaches the view as the character U+00FC.
    EXPECT_EQ(list.reportModel()->index(0, 0).data().toString(), QString::fromUtf8("L\u00fcbeck"));
    EXPECT_EQ(list.reportModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Buy"));
}

TEST_F(ReportRows, ClearingAColumnTellsViewsAboutTheWholeColumnOnce)
{
    addRow({"Alpha"});
    addRow({"Beta"});
    // Only the first row has something to clear, yet the signal must span both rows.
    list.setCellNumber(0, 2, 5);
    // Created after the cell was filled, so that only the clearing is counted.
    QSignalSpy dataChanged(list.reportModel(), &QAbstractItemModel::dataChanged);
    list.clearColumn(2);
    EXPECT_EQ(list.cellText(0, 2), "");
    ASSERT_EQ(dataChanged.count(), 1);
    // The first two arguments are the top left and bottom right cells of the changed area.
    EXPECT_EQ(dataChanged[0][0].toModelIndex(), list.reportModel()->index(0, 2));
    EXPECT_EQ(dataChanged[0][1].toModelIndex(), list.reportModel()->index(1, 2));
}

} // namespace
