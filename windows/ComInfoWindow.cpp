/*
 * Shows one commodity across all locations. A show loads the chooser, a pick there refills the
 * list, and a double-click on a row hands its cell to the Edit Value window. Layout, fill and row
 * search are shared functions; the code here settles that the chooser gives the commodity and the
 * row gives the location.
 */
#include "windows/ComInfoWindow.h"

#include "core/TradeTable.h"
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ReportList.h"
#include "windows/EditValueWindow.h"
#include "windows/LookupWindowCommon.h"


TfComInfo* fComInfo = nullptr;

TfComInfo::TfComInfo(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fComInfo, this, "fComInfo", QStringLiteral("Commodity Info"),
                      QSize(314, 175), QSize(314, 175), "Commodity", parent),
      table_(table)
{
    const LookupControls controls = buildLookupControls(this, {"Panel7", "JvLabel3", "JvComboBox3", "JvListView2"},
                                                        QStringLiteral("Choose Commodity"), "Location");
    Panel7 = controls.strip;
    JvLabel3 = controls.label;
    JvComboBox3 = controls.chooser;
    JvListView2 = controls.list;

    connect(JvComboBox3, &Chooser::changedByUser, this, guarded(this, &TfComInfo::JvComboBox3Change));
    connect(JvListView2, &ReportList::listDoubleClicked, this, guarded(this, &TfComInfo::JvListView2DblClick));
}

void TfComInfo::FormShow()
{
    JvComboBox3->setEntries(table_.Commodities.items());
}

void TfComInfo::JvComboBox3Change()
{
    // The chooser's entries are Commodities in the same order, so the entry passed in serves
    // directly as the commodity index.
    fillLookupList(*JvListView2, *JvComboBox3, LocationCount, [this](int commodity, int location) {
        appendLookupRow(*JvListView2, table_, table_.Locations[location], location, commodity);
    });
}

void TfComInfo::JvListView2DblClick()
{
    // The rows are sorted by name, so a row's number is no location index; the caption is looked
    // up in Locations instead.
    const int location = doubleClickedEntry(*JvListView2, *JvComboBox3, table_.Locations);
    if (location >= 0)
        openEditValue(location, JvComboBox3->itemIndex());
}
