#pragma once
// The Reputation Info window: the user marks the factions that are friendly
// or neutral. Every show rebuilds the faction list and takes the marks from
// the main window's stored value "Reputations"; every hide stores the marks
// back as "Reputations" (one character per faction, by position) and
// "LongReps" (one character per location), which the route search reads.
#include "windows/SecondaryWindow.h"

#include <string>

class CheckList;
class FormStorage;
class QLabel;
class QPushButton;
struct TradeTable;

class TfRepInfo : public SecondaryWindow {
    Q_OBJECT
public:
    TfRepInfo(TradeTable& table, FormStorage& mainStorage, QWidget* parent = nullptr);

    // The show handling: fills the faction list from ShortOwnedBy, then sets
    // the marks from "Reputations".
    void FormShow() override;
    // Sets the marks from "Reputations": character i marks item i, "1" checks
    // it; items without a character stay unchecked, extra characters are
    // ignored.
    void JvFormStorage1RestorePlacement();
    void Button1Click();
    void Button2Click();
    // Stores "Reputations", then "LongReps", then hides the window if it is
    // still shown. Runs exactly once per hide, whatever hid the window.
    void JvFormStorage1SavePlacement();
    // The close box: stores the marks; the close then leaves the window hidden.
    void FormClose();

    QWidget* Panel1;
    QLabel* JvLabel1;
    QLabel* JvLabel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    CheckList* JvCheckListBox1;
    // Never shown: the location-ordered copy of OwnedBy a save walks through.
    CheckList* JvCheckListBox2;

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The mark for one location's owner: the first faction item equal to
    // it, else the first equal to it with ASCII letter case ignored; a
    // location whose owner matches no item is kept in every search ("1").
    char markForOwner(const std::string& owner) const;

    TradeTable& table_;
    FormStorage& mainStorage_;
    // Set while the save hides the window itself, so that the hide it causes
    // does not store a second time.
    bool hidingAfterSave_ = false;
};

extern TfRepInfo* fRepInfo;
