#pragma once
// What the Commodity Info and Location Info windows share: the strip with a
// label and a chooser above a four-column list, the fill that lists one row
// per location or commodity for the chosen entry, and the first steps of the
// double-click that opens the Edit Value window on a row.
#include <QString>
#include <functional>
#include <string>

class Chooser;
class QLabel;
class QWidget;
class ReportList;
class StringList;
struct TradeTable;

struct LookupControls {
    QWidget* strip;
    QLabel* label;
    Chooser* chooser;
    ReportList* list;
};

// The object names each window gives the four controls.
struct LookupControlNames {
    const char* strip;
    const char* label;
    const char* chooser;
    const char* list;
};

// Lays out window: a 60-pixel strip across the top holding the label and,
// below it, a 291-pixel chooser; under it the list, filling the rest, with
// the columns captionTitle and "System" sharing the width, "Price" and
// "Seller".
LookupControls buildLookupControls(QWidget* window, const LookupControlNames& names, const QString& labelText,
                                   const std::string& captionTitle);

// Fills the list for the chooser's selected entry: nothing at all when no
// entry is selected or the text is empty; else, inside one update batch, the
// rows removed, addRow(entry, row) run for row = 0 to rows - 1 with sorting
// off, then the rows sorted by caption once.
void fillLookupList(ReportList& list, const Chooser& chooser, int rows,
                    const std::function<void(int entry, int row)>& addRow);

// Appends one row for the cell at location and commodity: caption, the
// location's system, the price, and "Sells Item" when the location sells it.
void appendLookupRow(ReportList& list, const TradeTable& table, const std::string& caption, int location,
                     int commodity);

// The double-click up to finding its cell: with no row selected it empties
// the list, with no chooser entry selected it empties the chooser's text;
// otherwise it gives the position of the first of captions equal to the
// selected row's caption (exactly, letter case counting). -1 when it stops.
int doubleClickedEntry(ReportList& list, Chooser& chooser, const StringList& captions);
