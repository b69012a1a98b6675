/*
 * Builds and runs the part that two lookup windows have in common: a chooser selects one index of
 * the trade table, and the list runs through the other. The fill leaves the rows sorted by
 * caption, which breaks the link between row number and table index, so the double-click search
 * finds the index again from the caption text.
 */
#include "windows/LookupWindowCommon.h"

#include "core/TradeTable.h"
#include "platform/base/Checked.h"
#include "platform/base/StringList.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/PlacedControls.h"
#include "platform/widgets/ReportList.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

LookupControls buildLookupControls(QWidget* window, const LookupControlNames& names, const QString& labelText,
                                   const std::string& captionTitle)
{
    auto* strip = new QWidget(window);
    strip->setObjectName(names.strip);
    strip->setFixedHeight(60);
    QLabel* label = placedLabel(strip, names.label, labelText, {8, 8});
    auto* chooser = new Chooser(strip);
    chooser->setObjectName(names.chooser);
    chooser->setGeometry(8, 26, 291, 21);

    auto* list = new ReportList(window);
    list->setObjectName(names.list);
    list->setColumns({{captionTitle, 0, true},
                      {"System", 0, true},
                      {"Price", ReportList::DefaultColumnWidth, false},
                      {"Seller", 60, false}});

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(list, 1);
    return {strip, label, chooser, list};
}

void fillLookupList(ReportList& list, const Chooser& chooser, int rows,
                    const std::function<void(int entry, int row)>& addRow)
{
    const int entry = chooser.itemIndex();
    // Callers use entry as a table index, so a negative one must not reach addRow. Returning
    // before the clear also keeps the rows already listed.
    if (entry < 0 || chooser.text().empty())
        return;
    // The batch lives until the function returns, so it spans the clear, the appends and the final
    // sort.
    UpdateBatch batch(list);
    list.clear();
    list.setSortByCaption(false);
    for (int row = 0; row < rows; ++row)
        addRow(entry, row);
    list.setSortByCaption(true);
}

void appendLookupRow(ReportList& list, const TradeTable& table, const std::string& caption, int location,
                     int commodity)
{
    const int row = list.appendRow();
    list.setCell(row, 0, caption);
    list.setCell(row, 1, table.Systems[location]);
    // Both tables are indexed by location first, then commodity.
    list.setCellNumber(row, 2, checkedAt(checkedAt(table.PriceTable, location), commodity));
    // Any character but NUL counts as selling; otherwise the Seller cell is left unset.
    if (checkedAt(checkedAt(table.SellsTable, location), commodity) != '\0')
        list.setCell(row, 3, "Sells Item");
}

int doubleClickedEntry(ReportList& list, Chooser& chooser, const StringList& captions)
{
    const int row = list.selectedRow();
    // The row is tested first: with neither a row nor an entry selected, only the list is emptied
    // and the chooser keeps its text.
    if (row < 0) {
        list.clear();
        return -1;
    }
    if (chooser.itemIndex() < 0) {
        chooser.setText("");
        return -1;
    }
    const std::string caption = list.cellText(row, 0);
    // With captions A, B, A, a selected row reading A gives 0, whichever of the two it was filled
    // from.
    for (int i = 0; i < captions.count(); ++i) {
        if (captions[i] == caption)
            return i;
    }
    return -1;
}
