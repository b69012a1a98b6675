/*
 * Shows one location across all commodities. The chooser is loaded at each show, a pick refills
 * the list through the shared fill, and a double-click resolves the row to a commodity and opens
 * the editor on that cell. Here the chooser gives the location and the row gives the commodity.
 */
#include "windows/LocInfoWindow.h"

#include "core/TradeTable.h"
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ReportList.h"
#include "windows/EditValueWindow.h"
#include "windows/LookupWindowCommon.h"


TfLocInfo* fLocInfo = nullptr;

TfLocInfo::TfLocInfo(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fLocInfo, this, "fLocInfo", QStringLiteral("Location Info"),
                      QSize(314, 175), QSize(314, 175), "Location", parent),
      table_(table)
{
    const LookupControls controls = buildLookupControls(this, {"Panel8", "JvLabel8", "JvComboBox5", "JvListView3"},
                                                        QStringLiteral("Choose Location"), "Commodity");
    Panel8 = controls.strip;
    JvLabel8 = controls.label;
    JvComboBox5 = controls.chooser;
    JvListView3 = controls.list;

    connect(JvComboBox5, &Chooser::changedByUser, this, guarded(this, &TfLocInfo::JvComboBox5Change));
    connect(JvListView3, &ReportList::listDoubleClicked, this, guarded(this, &TfLocInfo::JvListView3DblClick));
}

void TfLocInfo::FormShow()
{
    JvComboBox5->setEntries(table_.Locations.items());
}

void TfLocInfo::JvComboBox5Change()
{
    // The fill passes the chooser's entry first and the running row second. Entries keep the order
    // of Locations, so both numbers index the table directly.
    fillLookupList(*JvListView3, *JvComboBox5, CommodityCount, [this](int location, int commodity) {
        appendLookupRow(*JvListView3, table_, table_.Commodities[commodity], location, commodity);
    });
}

void TfLocInfo::JvListView3DblClick()
{
    // A result of -1 means no row, no chosen entry or no matching caption; past the check,
    // itemIndex is therefore a real location.
    const int commodity = doubleClickedEntry(*JvListView3, *JvComboBox5, table_.Commodities);
    if (commodity >= 0)
        openEditValue(JvComboBox5->itemIndex(), commodity);
}
