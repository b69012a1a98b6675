#pragma once
// The Miscellaneous Info window: lists locations with their system,
// territory, owner and the ships they sell: one location, every location of
// a system or of a territory, or all of them. It only reads the trade table.
#include "windows/SecondaryWindow.h"

#include <memory>

class Chooser;
class ModeButton;
class ModeButtonGroup;
class QLabel;
class ReportList;
class StringList;
struct TradeTable;

class TfMiscInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfMiscInfo(TradeTable& table, QWidget* parent = nullptr);
    ~TfMiscInfo() override;

    // The mode handlers: each runs when its button goes from off to on. The
    // chooser takes the mode's entries and an empty text; the list keeps its
    // rows, except that Anywhere lists every location at once.
    void StartSingleClick();
    void StartSystemClick();
    void StartTerritoryClick();
    void StartAnywhereClick();
    // Lists the locations the mode and the chooser's text choose; does
    // nothing while the text is empty or no entry is selected (Anywhere
    // aside).
    void JvComboBox1Change();
    // Gives the chooser its entries for the mode that is on. System and
    // Territory take the per-location lists, a name once for each of its
    // locations: a pick matches by text, so it lists the same rows.
    void FormShow() override;

    QWidget* Panel8;
    ModeButton* StartSingle;
    ModeButton* StartSystem;
    ModeButton* StartTerritory;
    ModeButton* StartAnywhere;
    QLabel* JvLabel8;
    Chooser* JvComboBox1;
    ReportList* JvListView1;

private:
    // Entries for the chooser (none for nullptr), then an empty text.
    void fillChooser(const StringList* entries);
    void addRow(int location);

    TradeTable& table_;
    std::unique_ptr<ModeButtonGroup> modes_;
};

extern TfMiscInfo* fMiscInfo;
