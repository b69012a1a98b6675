// The main window's controls, in the places and with the texts and hints
// the window is designed with, and its menu.
#include "routes/MainWindow.h"

#include "platform/base/HandlerGuard.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/widgets/HintRouter.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/PlacedControls.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabOrder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Keeps FormResize's subtractions well above zero: 592 - 311 leaves 281 and 592 - 362 leaves 230.
constexpr int MinimumWidth = 592;
constexpr int MinimumHeight = 285;

} // namespace

// Creates the controls from top to bottom and connects their signals last, when the pointers the
// handlers use are set. Parents own the widgets, so the members are plain pointers; only the two
// mode groups are held by the window itself.
void TfMain::buildLayout()
{
    setObjectName("fMain");
    setWindowTitle(QStringLiteral("Orvanel"));
    setHint(this, QStringLiteral("Orvanel - by Ashwick"));
    resize(MinimumWidth, MinimumHeight);
    setMinimumSize(MinimumWidth, MinimumHeight);

    // One column without gaps: the fixed panel, the results list and the status bar. Only the list
    // has a stretch factor, so extra window height goes to it.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    Panel1 = new QWidget(central);
    Panel1->setObjectName("Panel1");
    // Room for the group boxes, which end at 8 + 121 = 129, with 12 left below.
    Panel1->setFixedHeight(141);
    setHint(Panel1, QStringLiteral("Orvanel - By Ashwick"));
    column->addWidget(Panel1);

    // Two groups, so that the start and the destination each have their own mode. They must exist
    // before modeButton runs, which adds to them.
    startGroup_ = std::make_unique<ModeButtonGroup>();
    destGroup_ = std::make_unique<ModeButtonGroup>();
    JvGroupBox1 = new GroupFrame(QStringLiteral(" Starting Location "), Panel1);
    JvGroupBox1->setObjectName("JvGroupBox1");
    JvGroupBox1->setGeometry(8, 8, 109, 121);
    setHint(JvGroupBox1, QStringLiteral("You must choose a starting location"));
    JvGroupBox2 = new GroupFrame(QStringLiteral("Destination"), Panel1);
    JvGroupBox2->setObjectName("JvGroupBox2");
    JvGroupBox2->setGeometry(124, 8, 109, 121);
    setHint(JvGroupBox2, QStringLiteral("You must select a destination"));

    // Places a button relative to its box and joins it to the group. The left edge 8 and width 93
    // end at 101 inside a box 109 wide; the lowest button ends at 92 + 21 = 113, inside the height
    // of 121.
    auto modeButton = [](QGroupBox* box, ModeButtonGroup& group, const char* name, const char* caption,
                         int top, const char* hint) {
        auto* button = new ModeButton(QString::fromLatin1(caption), box);
        button->setObjectName(name);
        button->setGeometry(8, top, 93, 21);
        setHint(button, QString::fromLatin1(hint));
        group.add(button);
        return button;
    };
    StartSingle = modeButton(JvGroupBox1, *startGroup_, "StartSingle", "Single Location", 16,
                             "Choose a single location");
    StartSystem = modeButton(JvGroupBox1, *startGroup_, "StartSystem", "System", 41, "Choose from a system");
    StartTerritory = modeButton(JvGroupBox1, *startGroup_, "StartTerritory", "Territory", 66, "Choose a territory");
    StartAnywhere = modeButton(JvGroupBox1, *startGroup_, "StartAnywhere", "Anywhere", 92, "Start from any location");
    DestSingle = modeButton(JvGroupBox2, *destGroup_, "DestSingle", "Single Location", 16, "Choose a single location");
    DestSystem = modeButton(JvGroupBox2, *destGroup_, "DestSystem", "System", 41, "Choose from a system");
    DestTerritory = modeButton(JvGroupBox2, *destGroup_, "DestTerritory", "Territory", 66, "Choose a territory");
    DestAnywhere = modeButton(JvGroupBox2, *destGroup_, "DestAnywhere", "Anywhere", 92, "Go to any location");
    // Done before the signals are connected: a mode handler run now would reach choosers that are
    // still null. FormCreate later fills in the locations that go with these modes.
    StartSingle->setOn(true);
    DestSingle->setOn(true);

    placedLabel(Panel1, "JvLabel9", QStringLiteral("Available Money"), {244, 8});
    Money = new NumericEntry(999999999, 100, Panel1);
    Money->setObjectName("Money");
    Money->setGeometry(244, 24, 85, 21);
    setHint(Money, QStringLiteral("Enter your current money"));
    placedLabel(Panel1, "JvLabel10", QStringLiteral("Available Cargo"), {340, 8});
    Cargo = new NumericEntry(999999999, 5, Panel1);
    Cargo->setObjectName("Cargo");
    Cargo->setGeometry(340, 24, 85, 21);
    setHint(Cargo, QStringLiteral("Enter available cargo"));

    // The ampersand makes the next letter the Alt key shortcut. This button ends at 502 and the
    // next starts at 504.
    JvButton1 = placedButton(Panel1, "JvButton1", QStringLiteral("&Compute"), {432, 20, 70, 25});
    setHint(JvButton1, QStringLiteral("Run the computation"));
    JvButton2 = placedButton(Panel1, "JvButton2", QStringLiteral("&Swap"), {504, 20, 70, 25});
    setHint(JvButton2, QStringLiteral("Swap start and destination locations"));

    placedLabel(Panel1, "JvLabel1", QStringLiteral("Starting Location"), {244, 56});
    // The entries stay empty until FormCreate has loaded the trade table.
    JvComboBox1 = new Chooser(Panel1);
    JvComboBox1->setObjectName("JvComboBox1");
    JvComboBox1->setGeometry(332, 52, 245, 21);
    setHint(JvComboBox1, QStringLiteral("You will start from here"));
    placedLabel(Panel1, "JvLabel2", QStringLiteral("Destination"), {244, 84});
    JvComboBox2 = new Chooser(Panel1);
    JvComboBox2->setObjectName("JvComboBox2");
    JvComboBox2->setGeometry(332, 80, 245, 21);
    setHint(JvComboBox2, QStringLiteral("You will land here"));

    placedLabel(Panel1, "JvLabel11", QStringLiteral("Best Deal"), {244, 112});
    BestDeal = new QLineEdit(Panel1);
    BestDeal->setObjectName("BestDeal");
    // Ends at 296 + 281 = 577, level with the choosers at 332 + 245. The width is what FormResize
    // works out for the minimum window width, so the first layout and later ones agree.
    BestDeal->setGeometry(296, 108, 281, 21);
    BestDeal->setReadOnly(true);
    // A click may focus the box, so its text can be selected and copied, but Tab passes it by.
    BestDeal->setFocusPolicy(Qt::ClickFocus);
    // Sends the box's events through TfMain::eventFilter, which works out the best deal again when
    // a mouse button is released.
    BestDeal->installEventFilter(this);
    setHint(BestDeal, QStringLiteral("Most profitable run for you (highlighted below)"));

    JvListView1 = new ReportList(central);
    JvListView1->setObjectName("JvListView1");
    // The order is a contract with ResultColumn and with the cells AddList appends. A column moved
    // here must move there too, or figures land under the wrong title.
    JvListView1->setColumns({{"Start Location", 0, true}, {"Destination", 0, true},
                             {"Commodity (Avg Price)", 0, true}, {"Buy", 50, false},
                             {"Sell", 50, false}, {"Profit #", 55, false},
                             {"Profit %", 55, false}, {"Total Profit #", 0, true}});
    setHint(JvListView1, QStringLiteral("Show only the profitable runs"));
    column->addWidget(JvListView1, 1);

    // The status bar belongs to the results list: it is the last thing along
    // the list's bottom edge, and over it panel 0 shows the list's hint. (It
    // stands in the window's column, not inside the list, so that it hides
    // none of the list's rows or scroll bars.)
    ProStatusBar1 = new StatusBar({{"Orvanel - by Ashwick", 250, Qt::AlignCenter},
                                   {"999999# Possible Trades", 130, Qt::AlignCenter},
                                   {"999999# Profitable Runs", 130, Qt::AlignCenter},
                                   {"00:00:00:000", 70, Qt::AlignLeft | Qt::AlignVCenter}},
                                  central);
    // Panels are addressed by position: 0 for hints, 1 for possible trades, 2 for profitable runs
    // and 3 for the computation time. FormResize replaces the first width, 250; the other three
    // keep 130 + 130 + 70 = 330.
    ProStatusBar1->setObjectName("ProStatusBar1");
    // Reads the list's hint back, so it must come after that hint is set.
    setHint(ProStatusBar1, hintOf(JvListView1));
    column->addWidget(ProStatusBar1);

    // Each group of mode buttons is one stop (the button that is on), so Tab
    // visits the start modes, the destination modes, the entries, the
    // choosers and the two buttons, and then comes round again (nothing
    // after the buttons takes Tab focus).
    ::setTabOrder({StartSingle, StartSystem, StartTerritory, StartAnywhere,
                   DestSingle,  DestSystem,  DestTerritory,  DestAnywhere,
                   Money,       Cargo,       JvComboBox1,    JvComboBox2,
                   JvButton1,   JvButton2});

    // Pairs each mode button with its handler, so one loop connects them.
    const std::pair<ModeButton*, void (TfMain::*)()> modeHandlers[] = {
        {StartSingle, &TfMain::StartSingleClick}, {StartSystem, &TfMain::StartSystemClick},
        {StartTerritory, &TfMain::StartTerritoryClick}, {StartAnywhere, &TfMain::StartAnywhereClick},
        {DestSingle, &TfMain::DestSingleClick}, {DestSystem, &TfMain::DestSystemClick},
        {DestTerritory, &TfMain::DestTerritoryClick}, {DestAnywhere, &TfMain::DestAnywhereClick}};
    for (const auto& [button, handler] : modeHandlers)
        connect(button, &ModeButton::switchedOn, this, guarded(this, handler));
    // Both choosers share a handler because it rebuilds the search lists of both sides.
    connect(JvComboBox1, &Chooser::changedByUser, this, guarded(this, &TfMain::JvComboBox1Change));
    connect(JvComboBox2, &Chooser::changedByUser, this, guarded(this, &TfMain::JvComboBox1Change));
    // New money or cargo changes units and totals but not which runs exist, so the rows are kept
    // and only the best deal is worked out again.
    connect(Money, &NumericEntry::changed, this, guarded(this, &TfMain::BestDealClick));
    connect(Cargo, &NumericEntry::changed, this, guarded(this, &TfMain::BestDealClick));
    connect(JvButton1, &QPushButton::clicked, this, guarded(this, &TfMain::JvButton1Click));
    connect(JvButton2, &QPushButton::clicked, this, guarded(this, &TfMain::JvButton2Click));
    // Keeps the run count in panel 2 in step with the list.
    connect(JvListView1, &ReportList::changed, this, guarded(this, &TfMain::JvListView1Change));
}

// Builds the three menus; each item is kept in a member of the same name and is connected to one
// TfMain method.
void TfMain::buildMenu()
{
    menuBar()->setObjectName("JvMainMenu1");
    auto addMenu = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(name);
        return menu;
    };
    // The default empty key sequence leaves an item without a shortcut, as in the File menu.
    auto addItem = [this](QMenu* menu, const char* name, const char* caption, void (TfMain::*handler)(),
                          QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // The shortcuts work from every window of the program.
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, guarded(this, handler));
        return action;
    };
    QMenu* file = addMenu("File1", "&File");
    ReadfromINIs1 = addItem(file, "ReadfromINIs1", "&Read from INIs", &TfMain::ReadfromINIs1Click);
    file->addSeparator()->setObjectName("N2");
    Export1 = addItem(file, "Export1", "&Export Data", &TfMain::Export1Click);
    file->addSeparator()->setObjectName("N1");
    Exit1 = addItem(file, "Exit1", "E&xit", &TfMain::Exit1Click);

    QMenu* view = addMenu("View1", "&View");
    MiscellaneousInfo1 = addItem(view, "MiscellaneousInfo1", "&Miscellaneous Info", &TfMain::MiscellaneousInfo1Click,
                                 Qt::Key_F2);
    CommodityInfo1 = addItem(view, "CommodityInfo1", "&Commodity Info", &TfMain::CommodityInfo1Click, Qt::Key_F3);
    LocationInfo1 = addItem(view, "LocationInfo1", "&Location Info", &TfMain::LocationInfo1Click, Qt::Key_F4);
    Reputations1 = addItem(view, "Reputations1", "&Reputation Info", &TfMain::Reputations1Click, Qt::Key_F5);

    QMenu* help = addMenu("Help1", "&Help");
    About1 = addItem(help, "About1", "&About", &TfMain::About1Click, Qt::Key_F1);
}
