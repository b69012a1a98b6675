#pragma once
// The Edit Value window: changes one value of the trade table in place, at
// the cell that EditLocation and EditCommodity name. One of eight field
// buttons chooses the value; the text box holds it as text; "&Apply" writes
// it back and sets DataChanged. It opens only from a double-click in the
// Commodity Info or Location Info window, and always on the price.
#include "core/CellEdit.h"
#include "platform/widgets/ModeButton.h"
#include "windows/SecondaryWindow.h"

#include <array>
#include <cstdint>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
struct TradeTable;

// The cell the window works on: a Location index and a Commodity index, set
// by the lookup windows, never by the window itself; 0 until first set.
extern int32_t EditLocation;
extern int32_t EditCommodity;

class TfEditValue : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfEditValue(TradeTable& table, QWidget* parent = nullptr);

    // Every show: the panel takes the commodity's caption and "Price" becomes
    // the chosen field, its value in the text box.
    void FormShow() override;
    // Each loads its field's current value into the text box, replacing what
    // was typed there; CommodityClick also puts the caption into the panel.
    void LocationClick();
    void SystemsClick();
    void TerritoryClick();
    void OwnedByClick();
    void ShipsSoldClick();
    void CommodityClick();
    void PriceClick();
    void SellsClick();
    // Writes the text box into the chosen field (applyEditFieldValue).
    // Also refuses text with a character Windows-1252 cannot hold, with a
    // message that quotes the text as typed.
    void ApplyClick();
    // "&OK": applies, then hides; a failed apply leaves the window shown.
    void Button1Click();
    // "&Cancel": hides; what an earlier apply wrote stays.
    void Button2Click();

    ModeButton* Location;
    ModeButton* Systems;
    ModeButton* Territory;
    ModeButton* OwnedBy;
    ModeButton* ShipsSold;
    ModeButton* Commodity;
    ModeButton* Price;
    ModeButton* Sells;
    QLabel* Panel1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Apply;

private:
    void load(EditField field);
    EditField chosenField() const;

    TradeTable& table_;
    ModeButtonGroup fieldGroup_;
    std::array<std::pair<ModeButton*, EditField>, 8> fieldButtons_{};
};

extern TfEditValue* fEditValue;

// What a lookup window's double-click does: sets EditLocation, then
// EditCommodity, then hides the Edit Value window if it is shown and shows
// it in front, so that it loads the new cell even when it was open on another.
void openEditValue(int32_t location, int32_t commodity);
