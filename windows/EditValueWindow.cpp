#include "windows/EditValueWindow.h"

#include "core/TradeTable.h"
#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/PlacedControls.h"
#include "platform/widgets/TabOrder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <limits>

TfEditValue* fEditValue = nullptr;
int32_t EditLocation = 0;
int32_t EditCommodity = 0;

TfEditValue::TfEditValue(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fEditValue, this, "fEditValue", QStringLiteral("Edit Value"),
                      QSize(291, 197), QSize(), "Edit", parent),
      table_(table)
{
    struct FieldButton {
        ModeButton*& button;
        const char* name;
        EditField field;
        void (TfEditValue::*load)();
    };
    const FieldButton fields[] = {
        {Location, "Location", EditField::Location, &TfEditValue::LocationClick},
        {Systems, "Systems", EditField::System, &TfEditValue::SystemsClick},
        {Territory, "Territory", EditField::Territory, &TfEditValue::TerritoryClick},
        {OwnedBy, "OwnedBy", EditField::OwnedBy, &TfEditValue::OwnedByClick},
        {ShipsSold, "ShipsSold", EditField::ShipsSold, &TfEditValue::ShipsSoldClick},
        {Commodity, "Commodity", EditField::Commodity, &TfEditValue::CommodityClick},
        {Price, "Price", EditField::Price, &TfEditValue::PriceClick},
        {Sells, "Sells", EditField::Sells, &TfEditValue::SellsClick},
    };
    // Two rows of four, every button in the one group.
    for (size_t i = 0; i < std::size(fields); ++i) {
        const FieldButton& field = fields[i];
        field.button = new ModeButton(QString::fromLatin1(editFieldCaption(field.field)), this);
        field.button->setObjectName(field.name);
        field.button->setGeometry(8 + 68 * static_cast<int>(i % 4), i < 4 ? 8 : 40, 61, 21);
        fieldGroup_.add(field.button);
        fieldButtons_[i] = {field.button, field.field};
        connect(field.button, &ModeButton::switchedOn, this, guarded(this, field.load));
    }

    Panel1 = new QLabel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 68, 265, 25);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 100, 265, 21);
    // No length limit of its own (QLineEdit would cut a paste at 32,767
    // characters without a word, and Apply would store the shortened text).
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    Button1 = placedButton(this, "Button1", QStringLiteral("&OK"), {43, 132, 61, 21});
    Button2 = placedButton(this, "Button2", QStringLiteral("&Cancel"), {111, 132, 61, 21});
    Apply = placedButton(this, "Apply", QStringLiteral("&Apply"), {179, 132, 61, 21});
    // Enter and Escape press none of them.
    for (QPushButton* button : {Button1, Button2, Apply}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    ::setTabOrder({Location, Systems, Territory, OwnedBy, ShipsSold, Commodity, Price, Sells,
                   Edit1,    Button1, Button2,   Apply});

    connect(Apply, &QPushButton::clicked, this, guarded(this, &TfEditValue::ApplyClick));
    connect(Button1, &QPushButton::clicked, this, guarded(this, &TfEditValue::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(this, &TfEditValue::Button2Click));
}

void TfEditValue::FormShow()
{
    Panel1->setText(toQt(table_.Commodities[EditCommodity]));
    // Turning "Price" on runs its handler only when it was off; it runs here
    // in any case, so that the text box holds the new cell's price.
    Price->setOn(true);
    PriceClick();
}

void TfEditValue::load(EditField field)
{
    Edit1->setText(toQt(editFieldValue(table_, field, EditLocation, EditCommodity)));
}

void TfEditValue::LocationClick() { load(EditField::Location); }
void TfEditValue::SystemsClick() { load(EditField::System); }
void TfEditValue::TerritoryClick() { load(EditField::Territory); }
void TfEditValue::OwnedByClick() { load(EditField::OwnedBy); }
void TfEditValue::ShipsSoldClick() { load(EditField::ShipsSold); }
void TfEditValue::PriceClick() { load(EditField::Price); }
void TfEditValue::SellsClick() { load(EditField::Sells); }

void TfEditValue::CommodityClick()
{
    load(EditField::Commodity);
    Panel1->setText(Edit1->text());
}

EditField TfEditValue::chosenField() const
{
    for (const auto& [button, field] : fieldButtons_) {
        if (button->isOn())
            return field;
    }
    // Every show turns "Price" on, and nothing turns all the buttons off.
    return EditField::Price;
}

void TfEditValue::ApplyClick()
{
    const EditField field = chosenField();
    const QString typed = Edit1->text();
    // The box takes any character; the data file holds Windows-1252 only, and
    // "Sells" keeps just the first character. A character the code page
    // lacks is refused here, while the refusal can still show it as typed;
    // no such character belongs in a price either.
    const QString kept = field == EditField::Sells ? typed.left(1) : typed;
    if (!fitsWindows1252(kept)) {
        if (isTextField(field))
            throw unstorableTextError(typed, field);
        throw ConvertError::integer(typed);
    }
    applyEditFieldValue(table_, field, EditLocation, EditCommodity, fromQt(typed));
}

void TfEditValue::Button1Click()
{
    ApplyClick();
    hide();
}

void TfEditValue::Button2Click()
{
    hide();
}

void openEditValue(int32_t location, int32_t commodity)
{
    EditLocation = location;
    EditCommodity = commodity;
    if (fEditValue->isVisible())
        fEditValue->hide();
    fEditValue->show();
    fEditValue->raise();
    fEditValue->activateWindow();
}
