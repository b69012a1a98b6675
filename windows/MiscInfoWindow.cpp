/*
 * Lists locations in one of four modes, and the button that is on decides both what the chooser
 * offers and how a pick is read. Switching mode reloads the chooser and empties its text, so the
 * next listing waits for a pick, except in Anywhere, which lists at once. A pick is used as a
 * location index in Single, but as text to compare with each location's system or territory in the
 * other two. A later show reloads the entries for the mode still on.
 */
#include "windows/MiscInfoWindow.h"

#include "core/TradeTable.h"
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/HintRouter.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/PlacedControls.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/TabOrder.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

TfMiscInfo* fMiscInfo = nullptr;

namespace {

// The values are the column numbers addRow writes to, so their order must match the columns given
// to setColumns in the constructor.
enum Column { LocationColumn, SystemColumn, TerritoryColumn, OwnerColumn, ShipsColumn };

constexpr int ModeButtonWidth = 60;
constexpr int ModeButtonHeight = 21;

} // namespace

TfMiscInfo::TfMiscInfo(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fMiscInfo, this, "fMiscInfo", QStringLiteral("Miscellaneous Info"),
                      QSize(314, 175), QSize(314, 175), "Miscellaneous", parent),
      table_(table),
      modes_(std::make_unique<ModeButtonGroup>())
{
    Panel8 = new QWidget(this);
    Panel8->setObjectName("Panel8");
    Panel8->setFixedHeight(60);

    // The four modes side by side along the strip's top edge.
    int left = 0;
    // left is captured by reference and moves on with each call, so the order of the calls is the
    // order on screen: the buttons start at 0, 60, 120 and 180 and end at 240, within the window's
    // width of 314.
    auto modeButton = [this, &left](const char* name, const char* caption, const char* hint) {
        auto* button = new ModeButton(QString::fromLatin1(caption), Panel8);
        button->setObjectName(name);
        button->setGeometry(left, 0, ModeButtonWidth, ModeButtonHeight);
        left += ModeButtonWidth;
        setHint(button, QString::fromLatin1(hint));
        modes_->add(button);
        return button;
    };
    StartSingle = modeButton("StartSingle", "Single", "Choose a single location");
    StartSystem = modeButton("StartSystem", "System", "Choose from a system");
    StartTerritory = modeButton("StartTerritory", "Territory", "Choose a territory");
    StartAnywhere = modeButton("StartAnywhere", "Anywhere", "Start from any location");
    // This comes before the handlers are connected, so StartSingleClick does not run here; the
    // chooser gets its first entries from FormShow.
    StartSingle->setOn(true);

    // Label and chooser on one line below the buttons, the label's text
    // level with the chooser's, as on the main window.
    JvLabel8 = placedLabel(Panel8, "JvLabel8", QStringLiteral("Choose Location"), {8, 34});
    JvComboBox1 = new Chooser(Panel8);
    JvComboBox1->setObjectName("JvComboBox1");
    JvComboBox1->setGeometry(112, 30, 193, 21);

    JvListView1 = new ReportList(this);
    JvListView1->setObjectName("JvListView1");
    JvListView1->setColumns({{"Location", 0, true}, {"System", 0, true}, {"Territory", 0, true},
                             {"Owner", 0, true}, {"Ships Sold", 0, true}});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel8);
    layout->addWidget(JvListView1, 1);

    ::setTabOrder({StartSingle, StartSystem, StartTerritory, StartAnywhere, JvComboBox1});

    const std::pair<ModeButton*, void (TfMiscInfo::*)()> modeHandlers[] = {
        {StartSingle, &TfMiscInfo::StartSingleClick}, {StartSystem, &TfMiscInfo::StartSystemClick},
        {StartTerritory, &TfMiscInfo::StartTerritoryClick}, {StartAnywhere, &TfMiscInfo::StartAnywhereClick}};
    for (const auto& [button, handler] : modeHandlers)
        connect(button, &ModeButton::switchedOn, this, guarded(this, handler));
    connect(JvComboBox1, &Chooser::changedByUser, this, guarded(this, &TfMiscInfo::JvComboBox1Change));
}

// Defined here because the header only forward-declares ModeButtonGroup, and unique_ptr needs the
// complete type to delete it.
TfMiscInfo::~TfMiscInfo() = default;

void TfMiscInfo::fillChooser(const StringList* entries)
{
    JvComboBox1->setEntries(entries ? entries->items() : std::vector<std::string>{});
    // Setting the entries leaves the text as it was, so the old mode's text has to be emptied
    // separately.
    JvComboBox1->setText("");
}

void TfMiscInfo::StartSingleClick() { fillChooser(&table_.Locations); }
void TfMiscInfo::StartSystemClick() { fillChooser(&table_.ShortSystems); }
void TfMiscInfo::StartTerritoryClick() { fillChooser(&table_.ShortTerritory); }

void TfMiscInfo::StartAnywhereClick()
{
    fillChooser(nullptr);
    // This mode has no entries to pick from, so the listing is started directly; the handler
    // accepts the empty text because StartAnywhere is already on.
    JvComboBox1Change();
}

void TfMiscInfo::JvComboBox1Change()
{
    const bool anywhere = StartAnywhere->isOn();
    const std::string text = JvComboBox1->text();
    // Both checks come before the list is touched, so a change that selects nothing leaves the
    // earlier rows in place.
    if (!anywhere && text.empty())
        return;
    // May be negative in Anywhere, where it goes unused; Single uses it as an index only after the
    // check below.
    const int selected = JvComboBox1->itemIndex();
    if (!anywhere && selected < 0)
        return;

    ReportList& list = *JvListView1;
    // Lasts to the end of the function, so clearing, filling and sorting all fall within one
    // update batch.
    UpdateBatch batch(list);
    list.clear();
    // Rows are appended unsorted and sorted once by name at the end.
    list.setSortByCaption(false);
    if (StartSingle->isOn()) {
        // The entries are then the location names, so the entry is the location.
        addRow(selected);
    } else {
        const bool system = StartSystem->isOn();
        const bool territory = StartTerritory->isOn();
        // Compares whole strings exactly. If Systems holds A, B, A and the text is A, locations 0
        // and 2 are listed; the position of the picked entry plays no part, so it does not matter
        // whether the entries name a system once or once per location.
        for (int location = 0; location < LocationCount; ++location) {
            if ((system && table_.Systems[location] == text)
                || (territory && table_.Territory[location] == text) || anywhere)
                addRow(location);
        }
    }
    list.setSortByCaption(true);
}

// The five lists run in parallel: the same index gives the name, system, territory, owner and
// ships of one location. JvComboBox1Change has sorting off while this runs, and the cells are
// written by the row number appendRow returned.
void TfMiscInfo::addRow(int location)
{
    ReportList& list = *JvListView1;
    const int row = list.appendRow();
    list.setCell(row, LocationColumn, table_.Locations[location]);
    list.setCell(row, SystemColumn, table_.Systems[location]);
    list.setCell(row, TerritoryColumn, table_.Territory[location]);
    list.setCell(row, OwnerColumn, table_.OwnedBy[location]);
    list.setCell(row, ShipsColumn, table_.Ships[location]);
}

// Sets the entries directly instead of calling the mode handlers, which would also empty the text
// and, in Anywhere, refill the list. The rows thus stay as last filled until the next pick or
// change of mode.
void TfMiscInfo::FormShow()
{
    if (StartSingle->isOn())
        JvComboBox1->setEntries(table_.Locations.items());
    else if (StartSystem->isOn())
        JvComboBox1->setEntries(table_.Systems.items());
    else if (StartTerritory->isOn())
        JvComboBox1->setEntries(table_.Territory.items());
    else
        JvComboBox1->setEntries({});
}
