/*
 * Shows a checkable list of factions and turns the checks into two strings of '0' and '1' held in
 * the main window's storage. A show fills the list and then applies the stored marks. The buttons
 * change only the checks on screen, and nothing is stored until a save runs. Close button, close
 * box and program hides all lead to that one save, which also hides the window if it is still
 * visible, so a flag keeps the resulting hide event from saving again.
 */
#include "windows/RepInfoWindow.h"

#include "core/TradeTable.h"
#include "platform/base/HandlerGuard.h"
#include "platform/base/StringUtils.h"
#include "platform/widgets/CheckList.h"
#include "platform/widgets/FormStorage.h"
#include "platform/widgets/PlacedControls.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfRepInfo* fRepInfo = nullptr;

namespace {

const std::string ReputationsValue = "Reputations";
const std::string LongRepsValue = "LongReps";

} // namespace

TfRepInfo::TfRepInfo(TradeTable& table, FormStorage& mainStorage, QWidget* parent)
    : SecondaryWindow(fRepInfo, this, "fRepInfo", QStringLiteral("Reputation Info"),
                      QSize(303, 175), QSize(303, 175), "Reputation", parent),
      table_(table),
      mainStorage_(mainStorage)
{
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(77);
    Panel1 = panel;

    JvLabel1 = placedLabel(Panel1, "JvLabel1",
                           QStringLiteral("Check the Factions that are Friendly or Neutral toward you."), {8, 8});
    JvLabel2 = placedLabel(Panel1, "JvLabel2",
                           QStringLiteral("Checked items will be included in the search parameters."), {8, 28});
    Button1 = placedButton(Panel1, "Button1", QStringLiteral("Check &All"), {8, 48, 75, 25});
    Button2 = placedButton(Panel1, "Button2", QStringLiteral("&Uncheck All"), {88, 48, 75, 25});
    Button3 = placedButton(Panel1, "Button3", QStringLiteral("&Close"), {228, 48, 60, 25});

    JvCheckListBox1 = new CheckList(this);
    JvCheckListBox1->setObjectName("JvCheckListBox1");
    JvCheckListBox1->setColumns(2);
    JvCheckListBox2 = new CheckList(this);
    JvCheckListBox2->setObjectName("JvCheckListBox2");
    JvCheckListBox2->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    // The stretch of 1 gives the list all the height left below the fixed 77-pixel panel.
    layout->addWidget(JvCheckListBox1, 1);

    connect(Button1, &QPushButton::clicked, this, guarded(this, &TfRepInfo::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(this, &TfRepInfo::Button2Click));
    // Close goes straight to the save, which hides the window as its last step.
    connect(Button3, &QPushButton::clicked, this, guarded(this, &TfRepInfo::JvFormStorage1SavePlacement));
}

void TfRepInfo::FormShow()
{
    // The list must be filled before the marks are restored, because the restore loop is bounded
    // by the item count.
    JvCheckListBox1->setItems(table_.ShortOwnedBy.items());
    JvFormStorage1RestorePlacement();
}

void TfRepInfo::JvFormStorage1RestorePlacement()
{
    const std::string& marks = mainStorage_.storedValue(ReputationsValue);
    for (int i = 0; i < JvCheckListBox1->itemCount() && static_cast<size_t>(i) < marks.size(); ++i)
        JvCheckListBox1->setChecked(i, marks[static_cast<size_t>(i)] == '1');
}

void TfRepInfo::Button1Click()
{
    JvCheckListBox1->checkAll();
}

void TfRepInfo::Button2Click()
{
    JvCheckListBox1->uncheckAll();
}

char TfRepInfo::markForOwner(const std::string& owner) const
{
    const int factions = JvCheckListBox1->itemCount();
    for (int i = 0; i < factions; ++i) {
        if (JvCheckListBox1->itemText(i) == owner)
            return JvCheckListBox1->isChecked(i) ? '1' : '0';
    }
    // Runs only after the exact pass has tried every item, so an exact match further down beats an
    // earlier one differing in case. With "Red" unchecked and then "RED" checked, owner "RED"
    // gives '1', while "red" matches "Red" here and gives '0'.
    for (int i = 0; i < factions; ++i) {
        if (sameIgnoringAsciiCase(JvCheckListBox1->itemText(i), owner))
            return JvCheckListBox1->isChecked(i) ? '1' : '0';
    }
    return '1';
}

void TfRepInfo::JvFormStorage1SavePlacement()
{
    std::string reputations;
    reputations.reserve(static_cast<size_t>(JvCheckListBox1->itemCount()));
    for (int i = 0; i < JvCheckListBox1->itemCount(); ++i)
        reputations += JvCheckListBox1->isChecked(i) ? '1' : '0';
    // Marks are tied to position, not name: three items with the first and last checked give
    // "101". Reordering the factions would shift stored marks onto other ones.
    mainStorage_.setStoredValue(ReputationsValue, std::move(reputations));

    // Refilled at each save so that character n of the second string belongs to entry n of
    // OwnedBy.
    JvCheckListBox2->setItems(table_.OwnedBy.items());
    std::string longReps;
    longReps.reserve(static_cast<size_t>(JvCheckListBox2->itemCount()));
    for (int n = 0; n < JvCheckListBox2->itemCount(); ++n)
        longReps += markForOwner(JvCheckListBox2->itemText(n));
    mainStorage_.setStoredValue(LongRepsValue, std::move(longReps));

    if (isVisible()) {
        // hide() delivers the hide event before it returns, so the flag has to be set around the
        // call.
        hidingAfterSave_ = true;
        hide();
        hidingAfterSave_ = false;
    }
}

void TfRepInfo::FormClose()
{
    JvFormStorage1SavePlacement();
}

void TfRepInfo::hideEvent(QHideEvent* event)
{
    SecondaryWindow::hideEvent(event);
    // Spontaneous hides come from the window system, such as minimising, and store nothing.
    if (!event->spontaneous() && !hidingAfterSave_)
        runGuarded([this] { JvFormStorage1SavePlacement(); });
}

void TfRepInfo::closeEvent(QCloseEvent* event)
{
    // The save has already hidden the window by the time the close is accepted, so the close
    // brings no second hide event.
    runGuarded([this] { FormClose(); });
    event->accept();
}
