#pragma once
// The rows of a ReportList as a table model. Rows are compact: each is a
// fixed run of 8-byte cells, one per column, holding a number (with an
// optional pooled suffix), a pooled text id, or nothing. Texts are formatted
// only when read.
//
// Rows live in append order in one flat cell array; the shown order is a
// permutation over it, so sorting moves 4-byte row numbers, not cells.
//
// While an update batch is open, appended rows are held back from views:
// rowCount() reports only the rows views have been told about, and the new
// rows are announced in one go when the outermost batch ends.
#include "platform/widgets/ReportCell.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // textLimit: the most distinct texts the pool takes, at most the ids a
    // cell can name (ReportCell::TextIdLimit).
    explicit ReportModel(int32_t textLimit = ReportCell::TextIdLimit, QObject* parent = nullptr);

    // Replaces the columns; the list is emptied.
    void setColumns(const std::vector<std::string>& titles);
    int columns() const { return static_cast<int>(titles_.size()); }
    const std::string& title(int column) const;

    // All rows, those still held back by a batch included.
    int rows() const { return static_cast<int>(order_.size()); }
    // Appends a row and fills it from column 0, as appending an empty row and
    // then setting each cell would; returns where the row stands.
    int appendRow(std::initializer_list<ReportCell> cells);
    int appendRow() { return appendRow({}); }
    void clear();

    // The id of text in the pool, added when new; a full pool refuses a new
    // text with TextPoolFullError.
    int32_t internText(std::string_view text);
    void setCellText(int row, int column, int32_t textId);
    void setCell(int row, int column, std::string_view text);
    void setCellNumber(int row, int column, int64_t value, int32_t suffixId)
    {
        if (suffixId != -1)
            checkTextId(suffixId);
        cells_[cellIndex(row, column)] = numberCell(value, suffixId);
        cellWritten(row, column);
    }
    void clearCell(int row, int column);
    // Empties column in every row.
    void clearColumn(int column);
    std::string cellText(int row, int column) const;
    int32_t cellInteger(int row, int column) const
    {
        // A plain number cell within 32 bits reads directly; anything else
        // through its text, as the text conversion would read it.
        const Cell& cell = cells_[cellIndex(row, column)];
        if (cell.kind() == Kind::Number && cell.text() < 0 && cell.number() >= INT32_MIN && cell.number() <= INT32_MAX)
            return static_cast<int32_t>(cell.number());
        return integerFromText(cell);
    }

    void beginUpdate() { ++batchDepth_; }
    void endUpdate()
    {
        // Inner batches end here; the outermost one tells the views.
        if (batchDepth_ > 1) {
            --batchDepth_;
            return;
        }
        endOutermostUpdate();
    }
    bool updating() const { return batchDepth_ > 0; }

    void setSortByCaption(bool on)
    {
        sortByCaption_ = on;
        if (on && !lastRowExtendsCaptionOrder())
            restoreCaptionOrder();
    }
    // Stable sort by one column; lasts until the caption order comes back.
    void sortByColumn(int column, Qt::SortOrder order);
    // The column of the last column sort, or -1 while in caption order.
    int sortedColumn() const { return sortedColumn_; }
    Qt::SortOrder sortedOrder() const { return sortedOrder_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The rows went back from a column order to caption order.
    void columnOrderEnded();

private:
    using Cell = ReportCell;
    using Kind = ReportCell::Kind;

    // A persistent index the view held when a batch first reordered rows,
    // with the row it stood on, so it can follow that row when the batch ends.
    struct HeldIndex {
        int position;
        int32_t storageRow;
    };

    // The checks of the fill path are inline; a failed check throws
    // ListIndexError out of line.
    [[noreturn]] [[gnu::noinline]] static void throwIndexError(long long index);
    std::size_t cellIndex(int row, int column) const
    {
        if (static_cast<std::size_t>(row) >= order_.size()) [[unlikely]]
            throwIndexError(row);
        if (static_cast<std::size_t>(column) >= titles_.size()) [[unlikely]]
            throwIndexError(column);
        return static_cast<std::size_t>(order_[static_cast<std::size_t>(row)]) * titles_.size()
             + static_cast<std::size_t>(column);
    }
    void checkTextId(int32_t textId) const
    {
        if (static_cast<std::size_t>(textId) >= collationKeys_.size()) [[unlikely]]
            throwIndexError(textId);
    }
    void checkColumn(int column) const;
    // Tells views of a written cell and keeps the caption order.
    void cellWritten(int row, int column)
    {
        if (row < announced_)
            cellsChanged(row, row, column, column);
        if (column == 0)
            captionWritten(row);
    }
    // Cells of rows the views know changed: inside a batch they hear of it
    // when the batch ends, outside at once.
    void cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
    {
        if (updating())
            announcedRowsChanged_ = true;
        else
            signalChanged(firstRow, lastRow, firstColumn, lastColumn);
    }
    void signalChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void captionWritten(int row);
    std::string format(const Cell& cell) const;
    // A number as a cell; one the cell cannot hold is kept as its pooled text.
    Cell numberCell(int64_t value, int32_t suffixId)
    {
        if (suffixId == -1 && Cell::holdsWide(value))
            return Cell::ofWideNumber(value);
        if (suffixId != -1 && value >= INT32_MIN && value <= INT32_MAX)
            return Cell::ofNumber(static_cast<int32_t>(value), suffixId);
        return numberAsText(value, suffixId);
    }
    Cell numberAsText(int64_t value, int32_t suffixId);
    int32_t integerFromText(const Cell& cell) const;
    void forgetRows();

    int compareInterned(int32_t a, int32_t b) const;
    // Caption order, ties broken by append order.
    bool captionBefore(int32_t storageA, int32_t storageB) const;
    void restoreCaptionOrder();
    void endOutermostUpdate();
    // The common case while a list fills: the one row not yet known to be in
    // caption order is the last, and its caption is the same pooled text as
    // the row's before it, so it stands in order already. Marks it so.
    bool lastRowExtendsCaptionOrder()
    {
        const std::size_t count = order_.size();
        if (sortedColumn_ >= 0 || count < 2 || static_cast<std::size_t>(captionOrderedRows_) != count - 1)
            return false;
        const int32_t lastRow = order_[count - 1];
        const int32_t rowBefore = order_[count - 2];
        const Cell& last = cells_[static_cast<std::size_t>(lastRow) * titles_.size()];
        const Cell& before = cells_[static_cast<std::size_t>(rowBefore) * titles_.size()];
        if (last.kind() != Kind::Text || before.kind() != Kind::Text || last.text() != before.text() || rowBefore > lastRow)
            return false;
        captionOrderedRows_ = static_cast<int>(count);
        return true;
    }
    static constexpr int kInsertionLimit = 16;

    // Every reordering of rows goes through here, so views and persistent
    // indexes follow the rows it moves.
    template <class Reorder>
    void reorderRows(Reorder&& reorder);
    std::vector<int32_t> positionsOfStorageRows() const;

    std::vector<std::string> titles_;
    std::vector<QString> shownTitles_;

    std::vector<Cell> cells_;     // storage row r holds cells_[r * columns() ...]
    std::vector<int32_t> order_;  // shown position -> storage row

    std::deque<std::string> pool_; // deque: the lookup keys view into its strings
    std::unordered_map<std::string_view, int32_t> poolIndex_;
    std::vector<std::string> collationKeys_; // per text id, for cheap caption compares
    std::size_t textLimit_;

    int announced_ = 0;           // rows the views have been told about
    int batchDepth_ = 0;
    bool announcedRowsChanged_ = false;
    bool reorderedInBatch_ = false;
    std::vector<HeldIndex> heldIndexes_;

    bool sortByCaption_ = false;
    int captionOrderedRows_ = 0;  // leading rows known to stand in caption order
    int sortedColumn_ = -1;
    Qt::SortOrder sortedOrder_ = Qt::AscendingOrder;
};
