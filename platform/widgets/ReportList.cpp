/*
 * Joins a table view to a ReportModel that it owns, passing row and cell calls straight on and
 * looking after the selection, the sort indicator and the clipboard itself. A title click sorts
 * the model and then sets the indicator; when the model gives up that order, its signal takes the
 * indicator off. Selection changes and clear() both end in changed. Columns have to be set before
 * rows, since setting them empties the model.
 */
#include "platform/widgets/ReportList.h"

#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/widgets/ReportHeader.h"
#include "platform/widgets/ReportItemDelegate.h"
#include "platform/widgets/ReportModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

ReportList::ReportList(QWidget* parent) : QTableView(parent), model_(std::make_unique<ReportModel>())
{
    setHorizontalHeader(new ReportHeader(this));
    setModel(model_.get());
    setItemDelegate(new ReportItemDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);

    // One fixed height for every row: no per-row size computation on long lists.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the header's floor for section sizes, which otherwise comes from the style and could
    // hold rows above the height fitted to the font.
    verticalHeader()->setMinimumSectionSize(1);
    fitRowHeightToFont();

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setHighlightSections(false);
    titles->setSortIndicatorShown(true);
    titles->setSortIndicator(-1, Qt::AscendingOrder);
    connect(titles, &QHeaderView::sectionClicked, this, &ReportList::clickColumnTitle);
    connect(model_.get(), &ReportModel::columnOrderEnded, titles,
            [titles] { titles->setSortIndicator(-1, Qt::AscendingOrder); });

    // The selected row keeps its highlight while the window is not active.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);

    // Has to follow setModel, which creates the selection model listened to here.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ReportList::changed);
}

ReportList::~ReportList()
{
    // Let go of the model before it goes, telling no one (whoever listens to
    // changed may already be half destroyed). The old selection model holds
    // persistent indexes into the model, so it must go first.
    QItemSelectionModel* selection = selectionModel();
    // The pointer is taken before setModel(nullptr), which gives the view another selection model
    // and leaves deleting this one to the caller.
    disconnect(selection, nullptr, this, nullptr);
    setModel(nullptr);
    delete selection;
}

void ReportList::setColumns(const std::vector<Column>& columns)
{
    std::vector<std::string> titles;
    for (const Column& column : columns)
        titles.push_back(column.title);
    // The model goes first: its reset gives the header the sections that the loop below sizes by
    // index.
    model_->setColumns(titles);

    QHeaderView* header = horizontalHeader();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const Column& column = columns[static_cast<std::size_t>(i)];
        header->setSectionResizeMode(i, column.stretch ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (!column.stretch)
            header->resizeSection(i, column.width);
    }
    header->setSortIndicator(-1, Qt::AscendingOrder);
}

int ReportList::columnCount() const { return model_->columns(); }

int ReportList::rowCount() const { return model_->rows(); }

int ReportList::appendRow() { return model_->appendRow(); }

void ReportList::clear()
{
    model_->clear();
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The reset drops the selection without a selectionChanged signal, so listeners are told here.
    Q_EMIT changed();
}

int32_t ReportList::internText(std::string_view text) { return model_->internText(text); }

void ReportList::setCellText(int row, int column, int32_t textId) { model_->setCellText(row, column, textId); }

void ReportList::setCell(int row, int column, std::string_view text) { model_->setCell(row, column, text); }

void ReportList::clearCell(int row, int column) { model_->clearCell(row, column); }

void ReportList::clearColumn(int column) { model_->clearColumn(column); }

std::string ReportList::cellText(int row, int column) const { return model_->cellText(row, column); }

void ReportList::clickColumnTitle(int column)
{
    // Takes the order from the model, not from the indicator: no sort or another column gives
    // ascending, ascending gives descending, descending gives ascending again.
    const bool secondClick = model_->sortedColumn() == column && model_->sortedOrder() == Qt::AscendingOrder;
    const Qt::SortOrder order = secondClick ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Throws on a bad column before the indicator is touched.
    model_->sortByColumn(column, order);
    horizontalHeader()->setSortIndicator(column, order);
}

int ReportList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ReportList::selectRow(int row)
{
    if (row == -1) {
        selectionModel()->clearSelection();
        return;
    }
    // rowCount counts only the rows announced to the view, unlike rows(): with 10 shown and 3 more
    // waiting in a batch, row 10 throws. So does -2, as only -1 means none.
    if (row < 0 || row >= model_->rowCount())
        throw ListIndexError(row);
    // Through the selection model, not QTableView::selectRow: that scrolls.
    selectionModel()->select(model_->index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// With titles A and B and one row 1, 2 the result is A, tab, B, tab, CR LF, then 1, tab, 2, CR LF:
// a tab ends each title but only separates cells. With no selection, rows still held back by a
// batch are copied too, since the loop runs to rows().
std::string ReportList::clipboardText() const
{
    std::string text;
    const int columns = model_->columns();
    for (int column = 0; column < columns; ++column) {
        text += model_->title(column);
        text += '\t';
    }
    text += "\r\n";

    const auto appendLine = [&](int row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += '\t';
            text += model_->cellText(row, column);
        }
        text += "\r\n";
    };
    if (const int selected = selectedRow(); selected >= 0) {
        appendLine(selected);
    } else {
        for (int row = 0; row < model_->rows(); ++row)
            appendLine(row);
    }
    return text;
}

void ReportList::copyToClipboard() const
{
    QGuiApplication::clipboard()->setText(toQt(clipboardText()));
}

// A font 15 pixels high gives rows of 19. Runs at construction and again after each font change.
void ReportList::fitRowHeightToFont()
{
    // Compact rows, a line of text with a little room: more of a long list in view.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void ReportList::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitRowHeightToFont();
}

void ReportList::keyPressEvent(QKeyEvent* event)
{
    // Handled before the base class, whose own copy would put just the current cell's text on the
    // clipboard.
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // A double-click off the rows selects nothing (the view itself would keep
    // the old selection), so whoever listens sees the row it hit or none.
    const QModelIndex hit = indexAt(event->position().toPoint());
    selectRow(hit.isValid() ? hit.row() : -1);
    // Sent off the rows as well; selectedRow() then gives -1.
    Q_EMIT listDoubleClicked();
}
