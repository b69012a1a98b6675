/*
 * Shows checkable rows in a wrapping list view whose grid cells are the viewport width divided by
 * the column count. A new column count or a resize therefore has to end in updateGrid. Calls that
 * take a position go through checkedItem, which throws ListIndexError instead of handing out a
 * null item.
 */
#include "platform/widgets/CheckList.h"

#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"

#include <QResizeEvent>
#include <algorithm>

namespace {
constexpr int itemHeight = 13;
}

CheckList::CheckList(QWidget* parent)
    : QListWidget(parent)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    updateGrid();
}

void CheckList::setColumns(int columns)
{
    // At least 1, because updateGrid divides by it.
    columns_ = std::max(1, columns);
    updateGrid();
}

void CheckList::updateGrid()
{
    // Rounding down keeps the columns within the viewport: 200 pixels in 3 columns gives 66 each,
    // 198 together.
    const int width = std::max(1, viewport()->width() / columns_);
    setGridSize(QSize(width, itemHeight));
}

void CheckList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void CheckList::setItems(const std::vector<std::string>& items)
{
    clear();
    for (const std::string& text : items) {
        // Passing this as parent appends the item and makes the list its owner, so clear() deletes
        // it.
        auto* item = new QListWidgetItem(toQt(text), this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, itemHeight));
    }
}

// "Checked" refers to the index, not the check mark.
QListWidgetItem* CheckList::checkedItem(int index) const
{
    QListWidgetItem* found = index >= 0 ? item(index) : nullptr;
    if (!found)
        throw ListIndexError(index);
    return found;
}

std::string CheckList::itemText(int index) const
{
    return fromQt(checkedItem(index)->text());
}

bool CheckList::isChecked(int index) const
{
    return checkedItem(index)->checkState() == Qt::Checked;
}

void CheckList::setChecked(int index, bool checked)
{
    checkedItem(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::setAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::checkAll()
{
    setAllChecked(true);
}

void CheckList::uncheckAll()
{
    setAllChecked(false);
}
