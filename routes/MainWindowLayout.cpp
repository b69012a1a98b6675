// The main window's controls, in the places and with the texts and hints
// the window is designed with, and its menu.
#include "routes/MainWindow.h"

#include "platform/widgets/Chooser.h"
#include "platform/widgets/GroupFrame.h"
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/HintRouter.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/PlacedControls.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/TabOrder.h"
#include "platform/widgets/StatusBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int MinimumWidth = 592;
constexpr int MinimumHeight = 285;

} // namespace

void TfMain::buildLayout()
{
    setWindowTitle(QStringLiteral("Orvanel"));
    setHint(this, QStringLiteral("Orvanel - by Ashwick"));
    resize(MinimumWidth, MinimumHeight);
    setMinimumSize(MinimumWidth, MinimumHeight);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    Panel1 = new QWidget(central);
    Panel1->setFixedHeight(141);
    setHint(Panel1, QStringLiteral("Orvanel - By Ashwick"));
    column->addWidget(Panel1);

    startGroup_ = std::make_unique<ModeButtonGroup>();
    destGroup_ = std::make_unique<ModeButtonGroup>();
    JvGroupBox1 = new GroupFrame(QStringLiteral(" Starting Location "), Panel1);
    JvGroupBox1->setGeometry(8, 8, 109, 121);
    setHint(JvGroupBox1, QStringLiteral("You must choose a starting location"));
    JvGroupBox2 = new GroupFrame(QStringLiteral("Destination"), Panel1);
    JvGroupBox2->setGeometry(124, 8, 109, 121);
    setHint(JvGroupBox2, QStringLiteral("You must select a destination"));

    auto modeButton = [](QGroupBox* box, ModeButtonGroup& group, const char* caption, int top,
                         const char* hint) {
        auto* button = new ModeButton(QString::fromLatin1(caption), box);
        button->setGeometry(8, top, 93, 21);
        setHint(button, QString::fromLatin1(hint));
        group.add(button);
        return button;
    };
    StartSingle = modeButton(JvGroupBox1, *startGroup_, "Single Location", 16, "Choose a single location");
    StartSystem = modeButton(JvGroupBox1, *startGroup_, "System", 41, "Choose from a system");
    StartTerritory = modeButton(JvGroupBox1, *startGroup_, "Territory", 66, "Choose a territory");
    StartAnywhere = modeButton(JvGroupBox1, *startGroup_, "Anywhere", 92, "Start from any location");
    DestSingle = modeButton(JvGroupBox2, *destGroup_, "Single Location", 16, "Choose a single location");
    DestSystem = modeButton(JvGroupBox2, *destGroup_, "System", 41, "Choose from a system");
    DestTerritory = modeButton(JvGroupBox2, *destGroup_, "Territory", 66, "Choose a territory");
    DestAnywhere = modeButton(JvGroupBox2, *destGroup_, "Anywhere", 92, "Go to any location");
    StartSingle->setOn(true);
    DestSingle->setOn(true);

    placedLabel(Panel1, QStringLiteral("Available Money"), {244, 8});
    Money = new NumericEntry(999999999, 100, Panel1);
    Money->setGeometry(244, 24, 85, 21);
    setHint(Money, QStringLiteral("Enter your current money"));
    placedLabel(Panel1, QStringLiteral("Available Cargo"), {340, 8});
    Cargo = new NumericEntry(999999999, 5, Panel1);
    Cargo->setGeometry(340, 24, 85, 21);
    setHint(Cargo, QStringLiteral("Enter available cargo"));

    JvButton1 = placedButton(Panel1, QStringLiteral("&Compute"), {432, 20, 70, 25});
    setHint(JvButton1, QStringLiteral("Run the computation"));
    JvButton2 = placedButton(Panel1, QStringLiteral("&Swap"), {504, 20, 70, 25});
    setHint(JvButton2, QStringLiteral("Swap start and destination locations"));

    placedLabel(Panel1, QStringLiteral("Starting Location"), {244, 56});
    JvComboBox1 = new Chooser(Panel1);
    JvComboBox1->setGeometry(332, 52, 245, 21);
    setHint(JvComboBox1, QStringLiteral("You will start from here"));
    placedLabel(Panel1, QStringLiteral("Destination"), {244, 84});
    JvComboBox2 = new Chooser(Panel1);
    JvComboBox2->setGeometry(332, 80, 245, 21);
    setHint(JvComboBox2, QStringLiteral("You will land here"));

    placedLabel(Panel1, QStringLiteral("Best Deal"), {244, 112});
    BestDeal = new QLineEdit(Panel1);
    BestDeal->setGeometry(296, 108, 281, 21);
    BestDeal->setReadOnly(true);
    BestDeal->setFocusPolicy(Qt::ClickFocus);
    BestDeal->installEventFilter(this);
    setHint(BestDeal, QStringLiteral("Most profitable run for you (highlighted below)"));

    JvListView1 = new ReportList(central);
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

    const std::pair<ModeButton*, void (TfMain::*)()> modeHandlers[] = {
        {StartSingle, &TfMain::StartSingleClick}, {StartSystem, &TfMain::StartSystemClick},
        {StartTerritory, &TfMain::StartTerritoryClick}, {StartAnywhere, &TfMain::StartAnywhereClick},
        {DestSingle, &TfMain::DestSingleClick}, {DestSystem, &TfMain::DestSystemClick},
        {DestTerritory, &TfMain::DestTerritoryClick}, {DestAnywhere, &TfMain::DestAnywhereClick}};
    for (const auto& [button, handler] : modeHandlers)
        connect(button, &ModeButton::switchedOn, this, guarded(this, handler));
    connect(JvComboBox1, &Chooser::changedByUser, this, guarded(this, &TfMain::JvComboBox1Change));
    connect(JvComboBox2, &Chooser::changedByUser, this, guarded(this, &TfMain::JvComboBox1Change));
    connect(Money, &NumericEntry::changed, this, guarded(this, &TfMain::BestDealClick));
    connect(Cargo, &NumericEntry::changed, this, guarded(this, &TfMain::BestDealClick));
    connect(JvButton1, &QPushButton::clicked, this, guarded(this, &TfMain::JvButton1Click));
    connect(JvButton2, &QPushButton::clicked, this, guarded(this, &TfMain::JvButton2Click));
    connect(JvListView1, &ReportList::changed, this, guarded(this, &TfMain::JvListView1Change));
}

void TfMain::buildMenu()
{
    auto addItem = [this](QMenu* menu, const char* caption, void (TfMain::*handler)(),
                          QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setShortcut(shortcut);
        // The shortcuts work from every window of the program.
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, guarded(this, handler));
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    ReadfromINIs1 = addItem(file, "&Read from INIs", &TfMain::ReadfromINIs1Click);
    file->addSeparator();
    Export1 = addItem(file, "&Export Data", &TfMain::Export1Click);
    file->addSeparator();
    Exit1 = addItem(file, "E&xit", &TfMain::Exit1Click);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    MiscellaneousInfo1 = addItem(view, "&Miscellaneous Info", &TfMain::MiscellaneousInfo1Click, Qt::Key_F2);
    CommodityInfo1 = addItem(view, "&Commodity Info", &TfMain::CommodityInfo1Click, Qt::Key_F3);
    LocationInfo1 = addItem(view, "&Location Info", &TfMain::LocationInfo1Click, Qt::Key_F4);
    Reputations1 = addItem(view, "&Reputation Info", &TfMain::Reputations1Click, Qt::Key_F5);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    About1 = addItem(help, "&About", &TfMain::About1Click, Qt::Key_F1);
}
