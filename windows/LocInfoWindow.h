#pragma once
// The Location Info window: for the chosen location, every commodity with
// the location's system, its price there and whether it is sold there. A
// double-click on a row opens the Edit Value window on that cell.
#include "windows/SecondaryWindow.h"

class Chooser;
class QLabel;
class ReportList;
struct TradeTable;

class TfLocInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfLocInfo(TradeTable& table, QWidget* parent = nullptr);

    // The chooser's entries become a copy of Locations; its text and the
    // rows stay, and no entry is selected until the user picks one.
    void FormShow() override;
    // Lists all 38 commodities at the chosen location, sorted by caption.
    void JvComboBox5Change();
    // Opens the editor on the chosen location and the selected row's commodity.
    void JvListView3DblClick();

    QWidget* Panel8;
    QLabel* JvLabel8;
    Chooser* JvComboBox5;
    ReportList* JvListView3;

private:
    TradeTable& table_;
};

extern TfLocInfo* fLocInfo;
