#pragma once
// The Commodity Info window: for the chosen commodity, every location with
// its system, its price and whether it sells it. A double-click on a row
// opens the Edit Value window on that location and commodity.
#include "windows/SecondaryWindow.h"

class Chooser;
class QLabel;
class ReportList;
struct TradeTable;

class TfComInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfComInfo(TradeTable& table, QWidget* parent = nullptr);

    // The chooser's entries become a copy of Commodities; its text and the
    // rows stay, and no entry is selected until the user picks one.
    void FormShow() override;
    // Lists all 161 locations for the chosen commodity, sorted by name.
    void JvComboBox3Change();
    // Opens the editor on the selected row's location and the chosen commodity.
    void JvListView2DblClick();

    QWidget* Panel7;
    QLabel* JvLabel3;
    Chooser* JvComboBox3;
    ReportList* JvListView2;

private:
    TradeTable& table_;
};

extern TfComInfo* fComInfo;
