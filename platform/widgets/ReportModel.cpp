/*
 * Keeps a table in two layers: cells_ holds the rows in the order they were appended, and order_
 * lists which stored row stands at each position, so sorting moves only order_. Texts live once in
 * a pool and cells carry their ids. Views see just the first announced_ rows; what a batch adds or
 * moves is signalled at its end by endOutermostUpdate. With caption sorting on, an append or a
 * caption write repairs caption order, which also ends a column sort. Both kinds of sort go
 * through reorderRows, which keeps persistent indexes on their rows.
 */
#include "platform/widgets/ReportModel.h"

#include "platform/base/Collation.h"
#include "platform/base/Convert.h"
#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/widgets/ReportSortKey.h"

#include <algorithm>
#include <limits>

// Clamping to TextIdLimit keeps every pooled id within the 30 bits a suffix has in a cell; a
// negative limit becomes 0, a pool that takes no text.
ReportModel::ReportModel(int32_t textLimit, QObject* parent)
    : QAbstractTableModel(parent), textLimit_(static_cast<std::size_t>(std::clamp(textLimit, 0, ReportCell::TextIdLimit)))
{
}

void ReportModel::setColumns(const std::vector<std::string>& titles)
{
    beginResetModel();
    forgetRows();
    titles_ = titles;
    shownTitles_.clear();
    for (const std::string& title : titles_)
        shownTitles_.push_back(toQt(title));
    endResetModel();
}

const std::string& ReportModel::title(int column) const
{
    checkColumn(column);
    return titles_[static_cast<std::size_t>(column)];
}

// All checks come before the first change, so a refused row leaves the model as it was.
int ReportModel::appendRow(std::initializer_list<ReportCell> cells)
{
    if (cells.size() > titles_.size())
        throwIndexError(static_cast<long long>(titles_.size()));
    // Every text id in the row must be pooled: one check for the largest.
    int32_t largestTextId = -1;
    for (const Cell& cell : cells) {
        const int32_t textId = cell.text();
        if (cell.kind() != Kind::Text && textId == -1)
            continue; // empty, or a number without suffix
        if (textId < 0)
            throwIndexError(textId);
        largestTextId = std::max(largestTextId, textId);
    }
    if (largestTextId != -1)
        checkTextId(largestTextId);
    // Inside a batch the row waits for the batch's end; outside, views hear
    // of it as one inserted row, its cells already in place.
    const int position = rows();
    const auto storageRow = static_cast<int32_t>(position);
    if (!updating())
        beginInsertRows(QModelIndex(), position, position);
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    // Pads the row with empty cells: 2 cells given for 4 columns add 2 more, which keeps cells_ a
    // whole number of rows.
    cells_.resize(cells_.size() + titles_.size() - cells.size());
    order_.push_back(storageRow);
    if (!updating()) {
        // rowCount answers announced_, so it must be raised before endInsertRows lets views ask.
        announced_ = rows();
        endInsertRows();
    }
    if (!sortByCaption_)
        return position;
    // Rows known to stand in caption order stay so; the new one may move.
    restoreCaptionOrder();
    return static_cast<int>(std::find(order_.begin(), order_.end(), storageRow) - order_.begin());
}

void ReportModel::clear()
{
    beginResetModel();
    forgetRows();
    endResetModel();
}

// Runs between beginResetModel and endResetModel, as it drops rows without a signal of its own.
// Text ids given out before are void afterwards. The titles, the caption sorting switch and the
// batch depth stay, so an open batch goes on and later announces its new rows from 0.
void ReportModel::forgetRows()
{
    cells_.clear();
    order_.clear();
    pool_.clear();
    poolIndex_.clear();
    collationKeys_.clear();
    announced_ = 0;
    announcedRowsChanged_ = false;
    reorderedInBatch_ = false;
    heldIndexes_.clear();
    captionOrderedRows_ = 0;
    sortedColumn_ = -1;
    sortedOrder_ = Qt::AscendingOrder;
}

int32_t ReportModel::internText(std::string_view text)
{
    // Looked up before the limit is checked: a known text still gets its id when the pool is full.
    if (const auto found = poolIndex_.find(text); found != poolIndex_.end())
        return found->second;
    if (pool_.size() >= textLimit_)
        throw TextPoolFullError(static_cast<long long>(textLimit_));
    const auto id = static_cast<int32_t>(pool_.size());
    const std::string& stored = pool_.emplace_back(text);
    poolIndex_.emplace(stored, id);
    collationKeys_.push_back(collationKey(stored));
    return id;
}

void ReportModel::throwIndexError(long long index)
{
    throw ListIndexError(index);
}

void ReportModel::checkColumn(int column) const
{
    if (column < 0 || column >= columns())
        throwIndexError(column);
}

void ReportModel::setCellText(int row, int column, int32_t textId)
{
    checkTextId(textId);
    cells_[cellIndex(row, column)] = Cell::ofText(textId);
    cellWritten(row, column);
}

void ReportModel::setCell(int row, int column, std::string_view text)
{
    cellIndex(row, column); // check the place before pooling the text
    setCellText(row, column, internText(text));
}

void ReportModel::clearCell(int row, int column)
{
    cells_[cellIndex(row, column)] = Cell{};
    cellWritten(row, column);
}

void ReportModel::clearColumn(int column)
{
    checkColumn(column);
    bool changed = false;
    // Steps from row to row by the column count: column 1 of 3 visits cells 1, 4, 7. Storage order
    // does for this, as every row is cleared.
    for (std::size_t cell = static_cast<std::size_t>(column); cell < cells_.size(); cell += titles_.size()) {
        changed = changed || cells_[cell].kind() != Kind::Empty;
        cells_[cell] = Cell{};
    }
    if (!changed)
        return;
    if (announced_ > 0)
        cellsChanged(0, announced_ - 1, column, column);
    if (column == 0)
        captionWritten(0);
}

void ReportModel::signalChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    Q_EMIT dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn), {Qt::DisplayRole});
}

void ReportModel::captionWritten(int row)
{
    // Only the rows before this one are still known to be in order: with 10 ordered rows, a write
    // to row 4 leaves 4, and the repair starts by comparing row 4 with row 3.
    captionOrderedRows_ = std::min(captionOrderedRows_, row);
    if (sortByCaption_)
        restoreCaptionOrder();
}

// Yields a text cell that reads as format would show the number. It may need a new pool entry, so
// it can throw when the pool is full; suffixId is not checked here and must be -1 or a pooled id.
ReportModel::Cell ReportModel::numberAsText(int64_t value, int32_t suffixId)
{
    std::string text = IntToStr(value);
    if (suffixId >= 0)
        text += pool_[static_cast<std::size_t>(suffixId)];
    return Cell::ofText(internText(text));
}

std::string ReportModel::format(const Cell& cell) const
{
    switch (cell.kind()) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return pool_[static_cast<std::size_t>(cell.text())];
    case Kind::Number:
        break;
    }
    std::string text = IntToStr(cell.number());
    if (cell.text() >= 0)
        text += pool_[static_cast<std::size_t>(cell.text())];
    return text;
}

std::string ReportModel::cellText(int row, int column) const
{
    return format(cells_[cellIndex(row, column)]);
}

int32_t ReportModel::integerFromText(const Cell& cell) const
{
    return StrToInt(format(cell));
}

void ReportModel::endOutermostUpdate()
{
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;

    const int previouslyAnnounced = announced_;
    // With 10 rows announced and 13 present, rows 10 to 12 are inserted. They are reported at the
    // end even if sorting put them elsewhere, which leaves the positions in heldIndexes_ valid for
    // the matching below.
    if (rows() > announced_) {
        beginInsertRows(QModelIndex(), announced_, rows() - 1);
        announced_ = rows();
        endInsertRows();
    }
    if (reorderedInBatch_) {
        // The rows the view knew were moved under it: let its persistent
        // indexes (the selection among them) follow the rows they stood on.
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList from = persistentIndexList();
        const std::vector<int32_t> positions = positionsOfStorageRows();
        QModelIndexList to;
        for (const QModelIndex& held : from) {
            const auto match = std::find_if(heldIndexes_.begin(), heldIndexes_.end(),
                                            [&](const HeldIndex& h) { return h.position == held.row(); });
            to.append(match == heldIndexes_.end()
                          ? held
                          : index(positions[static_cast<std::size_t>(match->storageRow)], held.column()));
        }
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else if (announcedRowsChanged_ && previouslyAnnounced > 0 && columns() > 0) {
        // Needed only without a reorder, since layoutChanged makes views read everything again;
        // rows just inserted are left out.
        signalChanged(0, previouslyAnnounced - 1, 0, columns() - 1);
    }
    announcedRowsChanged_ = false;
    reorderedInBatch_ = false;
    heldIndexes_.clear();
}

// Compares the stored collation keys first and the texts only when the keys tie. The keys have to
// agree with compareTextCase, which captionBefore uses directly when either caption is not a text;
// otherwise the sort would have no consistent order.
int ReportModel::compareInterned(int32_t a, int32_t b) const
{
    if (a == b)
        return 0;
    const int byKey = collationKeys_[static_cast<std::size_t>(a)].compare(collationKeys_[static_cast<std::size_t>(b)]);
    if (byKey != 0)
        return byKey;
    return compareTextCase(pool_[static_cast<std::size_t>(a)], pool_[static_cast<std::size_t>(b)]);
}

bool ReportModel::captionBefore(int32_t storageA, int32_t storageB) const
{
    if (!titles_.empty()) {
        const Cell& a = cells_[static_cast<std::size_t>(storageA) * titles_.size()];
        const Cell& b = cells_[static_cast<std::size_t>(storageB) * titles_.size()];
        const int order = a.kind() == Kind::Text && b.kind() == Kind::Text ? compareInterned(a.text(), b.text())
                                                                        : compareTextCase(format(a), format(b));
        if (order != 0)
            return order < 0;
    }
    // No two different rows tie, so std::sort, which is not stable, still gives one definite
    // order.
    return storageA < storageB;
}

void ReportModel::restoreCaptionOrder()
{
    // Rows usually arrive in caption order: then this only compares the rows
    // not yet known to be in order with their predecessors.
    const int count = rows();
    int firstOutOfOrder = std::max(captionOrderedRows_, 1);
    while (firstOutOfOrder < count
           && !captionBefore(order_[static_cast<std::size_t>(firstOutOfOrder)],
                             order_[static_cast<std::size_t>(firstOutOfOrder - 1)]))
        ++firstOutOfOrder;

    if (firstOutOfOrder < count) {
        reorderRows([this, firstOutOfOrder, count] {
            const auto before = [this](int32_t a, int32_t b) { return captionBefore(a, b); };
            const auto middle = order_.begin() + firstOutOfOrder;
            // Ties are broken by append order, so this keeps equal captions in
            // the order they were added. A few new rows (the usual case: one)
            // are inserted where they belong; many are sorted and merged.
            if (count - firstOutOfOrder <= kInsertionLimit) {
                // With a, c, d in order and b new, upper_bound finds c and the rotate puts b
                // before it. The rows ahead of middle must be sorted already, here and for the
                // merge.
                for (auto row = middle; row != order_.end(); ++row)
                    std::rotate(std::upper_bound(order_.begin(), row, *row, before), row, row + 1);
            } else {
                std::sort(middle, order_.end(), before);
                std::inplace_merge(order_.begin(), middle, order_.end(), before);
            }
        });
    }
    captionOrderedRows_ = count;
    // Caption order replaces a column sort even if no row had to move; the field is cleared first
    // so listeners see the sort as over.
    if (sortedColumn_ >= 0) {
        sortedColumn_ = -1;
        Q_EMIT columnOrderEnded();
    }
}

void ReportModel::sortByColumn(int column, Qt::SortOrder order)
{
    checkColumn(column);
    const ReportColumnCells cells{cells_.data(), titles_.size(), static_cast<std::size_t>(column), pool_.size(),
                                  [this](const Cell& cell) { return format(cell); }};
    reorderRows([&] { sortRowsByColumn(order_, cells, order == Qt::DescendingOrder); });
    // Even a sort by column 0 follows other rules than caption order, so no leading rows count as
    // ordered any more.
    captionOrderedRows_ = 0;
    sortedColumn_ = column;
    sortedOrder_ = order;
}

// reorder may only permute order_; storage rows serve as the lasting names by which indexes are
// found again afterwards.
template <class Reorder>
void ReportModel::reorderRows(Reorder&& reorder)
{
    if (updating()) {
        // The view hears of it when the batch ends; remember where its
        // persistent indexes stood before the first move.
        if (!reorderedInBatch_) {
            // Recorded once per batch: after the first move order_ no longer matches the positions
            // the views know.
            for (const QModelIndex& held : persistentIndexList())
                heldIndexes_.push_back({held.row(), order_[static_cast<std::size_t>(held.row())]});
            reorderedInBatch_ = true;
        }
        reorder();
        return;
    }

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after layoutAboutToBeChanged, because listeners may create persistent indexes in answer
    // to it.
    const QModelIndexList from = persistentIndexList();
    std::vector<int32_t> storageRows;
    storageRows.reserve(static_cast<std::size_t>(from.size()));
    for (const QModelIndex& held : from)
        storageRows.push_back(order_[static_cast<std::size_t>(held.row())]);
    reorder();
    const std::vector<int32_t> positions = positionsOfStorageRows();
    QModelIndexList to;
    for (qsizetype i = 0; i < from.size(); ++i)
        to.append(index(positions[static_cast<std::size_t>(storageRows[static_cast<std::size_t>(i)])], from[i].column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Inverts order_: an order of 2, 0, 1 gives positions 1, 2, 0, as stored row 0 stands at position
// 1.
std::vector<int32_t> ReportModel::positionsOfStorageRows() const
{
    std::vector<int32_t> positions(order_.size());
    for (std::size_t position = 0; position < order_.size(); ++position)
        positions[static_cast<std::size_t>(order_[position])] = static_cast<int32_t>(position);
    return positions;
}

// Leaves out rows a batch holds back; a valid parent gives 0 because a table's cells have no
// children.
int ReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : announced_;
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    // Only rows the views have been told about: a batch may be filling more.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= announced_ || index.column() >= columns())
        return {};
    return toQt(cellText(index.row(), index.column()));
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns())
        return {};
    return shownTitles_[static_cast<std::size_t>(section)];
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
