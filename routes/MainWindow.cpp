#include "routes/MainWindow.h"

#include "core/Dumps.h"
#include "core/ExternalDataFile.h"
#include "core/MasterData.h"
#include "gameimport/ImportCommand.h"
#include "platform/Checked.h"
#include "platform/Chooser.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/EventYield.h"
#include "platform/HandlerGuard.h"
#include "platform/HintRouter.h"
#include "platform/ModeButton.h"
#include "platform/NumericEntry.h"
#include "platform/ReportList.h"
#include "platform/StringUtils.h"
#include "platform/StatusBar.h"
#include "routes/BestDeal.h"
#include "routes/ComputationTime.h"
#include "routes/RouteSearch.h"
#include "routes/SearchLists.h"
#include "windows/AboutWindow.h"
#include "windows/ComInfoWindow.h"
#include "windows/LocInfoWindow.h"
#include "windows/MiscInfoWindow.h"
#include "windows/RepInfoWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

TfMain* fMain = nullptr;

namespace {

constexpr int MinimumWidth = 592;
constexpr int MinimumHeight = 285;

const char* const OverwriteQuestion =
    "Export data already exists!  This will overwrite the current external data file.  "
    "Are you sure you want to overwrite it?";

enum ResultColumn { StartColumn, DestColumn, CommodityColumn, BuyColumn, SellColumn,
                    ProfitColumn, PercentColumn, TotalColumn };

std::string boolText(bool on) { return on ? "True" : "False"; }

bool boolFromText(const std::string& text)
{
    const std::string lowered = lowerAscii(text);
    if (lowered == "true")
        return true;
    if (lowered == "false")
        return false;
    return StrToInt(text) != 0;
}

SideMode modeOf(const ModeButton* single, const ModeButton* system, const ModeButton* territory)
{
    if (single->isOn())
        return SideMode::Single;
    if (system->isOn())
        return SideMode::System;
    if (territory->isOn())
        return SideMode::Territory;
    return SideMode::Anywhere;
}

QLabel* placeLabel(QWidget* parent, const char* text, int left, int top)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TfMain::TfMain(TradeTable& table, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), table_(table), arguments_(std::move(arguments))
{
    fMain = this;
    buildLayout();
    buildMenu();
    bindSettings();
    hints_ = std::make_unique<HintRouter>([this](const QString& hint) {
        ProStatusBar1->setText(0, fromQt(hint));
    });
    runGuarded([this] { FormCreate(); });
}

TfMain::~TfMain()
{
    // A close that could not write the settings tries once more here.
    if (!settingsWritten_)
        runGuarded([this] { JvFormStorage1->save(true); });
    if (fMain == this)
        fMain = nullptr;
}

// ---- layout -------------------------------------------------------------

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
    JvGroupBox1 = new QGroupBox(QStringLiteral(" Starting Location "), Panel1);
    JvGroupBox1->setGeometry(8, 8, 109, 121);
    setHint(JvGroupBox1, QStringLiteral("You must choose a starting location"));
    JvGroupBox2 = new QGroupBox(QStringLiteral("Destination"), Panel1);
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

    placeLabel(Panel1, "Available Money", 244, 8);
    Money = new NumericEntry(999999999, 100, Panel1);
    Money->setGeometry(244, 24, 85, 21);
    setHint(Money, QStringLiteral("Enter your current money"));
    placeLabel(Panel1, "Available Cargo", 340, 8);
    Cargo = new NumericEntry(999999999, 5, Panel1);
    Cargo->setGeometry(340, 24, 85, 21);
    setHint(Cargo, QStringLiteral("Enter available cargo"));

    JvButton1 = new QPushButton(QStringLiteral("&Compute"), Panel1);
    JvButton1->setGeometry(432, 20, 70, 25);
    setHint(JvButton1, QStringLiteral("Run the computation"));
    JvButton2 = new QPushButton(QStringLiteral("&Swap"), Panel1);
    JvButton2->setGeometry(504, 20, 70, 25);
    setHint(JvButton2, QStringLiteral("Swap start and destination locations"));

    placeLabel(Panel1, "Starting Location", 244, 56);
    JvComboBox1 = new Chooser(Panel1);
    JvComboBox1->setGeometry(332, 52, 245, 21);
    setHint(JvComboBox1, QStringLiteral("You will start from here"));
    placeLabel(Panel1, "Destination", 244, 84);
    JvComboBox2 = new Chooser(Panel1);
    JvComboBox2->setGeometry(332, 80, 245, 21);
    setHint(JvComboBox2, QStringLiteral("You will land here"));

    placeLabel(Panel1, "Best Deal", 244, 112);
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

    ProStatusBar1 = new StatusBar({{"Orvanel - by Ashwick", 250, Qt::AlignCenter},
                                   {"999999# Possible Trades", 130, Qt::AlignCenter},
                                   {"999999# Profitable Runs", 130, Qt::AlignCenter},
                                   {"00:00:00:000", 70, Qt::AlignLeft | Qt::AlignVCenter}},
                                  central);
    column->addWidget(ProStatusBar1);

    QWidget::setTabOrder(StartSingle, StartSystem);
    QWidget::setTabOrder(StartSystem, StartTerritory);
    QWidget::setTabOrder(StartTerritory, StartAnywhere);
    QWidget::setTabOrder(StartAnywhere, DestSingle);
    QWidget::setTabOrder(DestSingle, DestSystem);
    QWidget::setTabOrder(DestSystem, DestTerritory);
    QWidget::setTabOrder(DestTerritory, DestAnywhere);
    QWidget::setTabOrder(DestAnywhere, Money);
    QWidget::setTabOrder(Money, Cargo);
    QWidget::setTabOrder(Cargo, JvComboBox1);
    QWidget::setTabOrder(JvComboBox1, JvComboBox2);
    QWidget::setTabOrder(JvComboBox2, JvButton1);
    QWidget::setTabOrder(JvButton1, JvButton2);

    connect(StartSingle, &ModeButton::switchedOn, this, guarded(this, &TfMain::StartSingleClick));
    connect(StartSystem, &ModeButton::switchedOn, this, guarded(this, &TfMain::StartSystemClick));
    connect(StartTerritory, &ModeButton::switchedOn, this, guarded(this, &TfMain::StartTerritoryClick));
    connect(StartAnywhere, &ModeButton::switchedOn, this, guarded(this, &TfMain::StartAnywhereClick));
    connect(DestSingle, &ModeButton::switchedOn, this, guarded(this, &TfMain::DestSingleClick));
    connect(DestSystem, &ModeButton::switchedOn, this, guarded(this, &TfMain::DestSystemClick));
    connect(DestTerritory, &ModeButton::switchedOn, this, guarded(this, &TfMain::DestTerritoryClick));
    connect(DestAnywhere, &ModeButton::switchedOn, this, guarded(this, &TfMain::DestAnywhereClick));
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

// ---- settings -----------------------------------------------------------

void TfMain::bindSettings()
{
    JvFormStorage1 = std::make_unique<FormStorage>(this, "Settings");
    auto storeEntry = [this](const char* name, NumericEntry* entry) {
        JvFormStorage1->addProperty(
            name, [entry] { return IntToStr(entry->value()); },
            [entry](const std::string& text) { entry->setValue(StrToInt(text)); });
    };
    storeEntry("Cargo.Value", Cargo);
    storeEntry("Money.Value", Money);
    auto storeButton = [this](const char* name, ModeButton* button) {
        JvFormStorage1->addProperty(
            name, [button] { return boolText(button->isOn()); },
            [button](const std::string& text) { button->setOn(boolFromText(text)); });
    };
    storeButton("StartSingle.Checked", StartSingle);
    storeButton("StartSystem.Checked", StartSystem);
    storeButton("StartTerritory.Checked", StartTerritory);
    storeButton("StartAnywhere.Checked", StartAnywhere);
    storeButton("DestSingle.Checked", DestSingle);
    storeButton("DestSystem.Checked", DestSystem);
    storeButton("DestTerritory.Checked", DestTerritory);
    storeButton("DestAnywhere.Checked", DestAnywhere);
    auto storeChooser = [this](const char* name, Chooser* chooser) {
        JvFormStorage1->addProperty(
            name, [chooser] { return IntToStr(chooser->itemIndex()); },
            [chooser](const std::string& text) {
                const int index = StrToInt(text);
                checkRange(index, -1, chooser->entryCount() - 1);
                chooser->setItemIndex(index);
            });
    };
    storeChooser("JvComboBox1.ItemIndex", JvComboBox1);
    storeChooser("JvComboBox2.ItemIndex", JvComboBox2);
    JvFormStorage1->addStoredValue("Reputations");
    JvFormStorage1->addStoredValue("LongReps");
    JvFormStorage1->onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
}

void TfMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (restored_)
        return;
    restored_ = true;
    runGuarded([this] { JvFormStorage1->restore(); });
}

void TfMain::JvFormStorage1RestorePlacement()
{
    FormResize();
}

void TfMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    runGuarded([this] { FormResize(); });
}

void TfMain::FormResize()
{
    BestDeal->resize(checkedSub(width(), 311), BestDeal->height());
    ProStatusBar1->setWidth(0, checkedSub(width(), 362));
}

bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BestDeal && event->type() == QEvent::MouseButtonRelease)
        runGuarded([this] { BestDealClick(); });
    return QMainWindow::eventFilter(watched, event);
}

// ---- creation and loading -----------------------------------------------

void TfMain::FormCreate()
{
    table_.DataChanged = false;
    if (externalDataFileExists())
        LoadExternalDataFile();
    CreateDataFiles();
    JvComboBox1->setEntries(table_.Locations.items());
    JvComboBox2->setEntries(table_.Locations.items());
}

void TfMain::LoadExternalDataFile()
{
    loadExternalDataFile(table_);
    setWindowTitle(QStringLiteral("Orvanel (External Data)"));
}

void TfMain::CreateDataFiles()
{
    readMasterData(table_);
    if (wantsDumps(arguments_))
        writeDumps(table_);
}

// ---- choosers and search lists -------------------------------------------

void TfMain::fillChooser(Chooser* chooser, const StringList* entries)
{
    chooser->setEntries(entries ? entries->items() : std::vector<std::string>{});
    chooser->setText("");
    FindRunNumbers();
}

void TfMain::StartSingleClick() { fillChooser(JvComboBox1, &table_.Locations); }
void TfMain::StartSystemClick() { fillChooser(JvComboBox1, &table_.ShortSystems); }
void TfMain::StartTerritoryClick() { fillChooser(JvComboBox1, &table_.ShortTerritory); }
void TfMain::StartAnywhereClick() { fillChooser(JvComboBox1, nullptr); }
void TfMain::DestSingleClick() { fillChooser(JvComboBox2, &table_.Locations); }
void TfMain::DestSystemClick() { fillChooser(JvComboBox2, &table_.ShortSystems); }
void TfMain::DestTerritoryClick() { fillChooser(JvComboBox2, &table_.ShortTerritory); }
void TfMain::DestAnywhereClick() { fillChooser(JvComboBox2, nullptr); }

void TfMain::JvComboBox1Change()
{
    FindRunNumbers();
}

void TfMain::FindRunNumbers()
{
    buildSearchList(table_, modeOf(StartSingle, StartSystem, StartTerritory), JvComboBox1->itemIndex(),
                    JvComboBox1->text(), StartSearchList);
    buildSearchList(table_, modeOf(DestSingle, DestSystem, DestTerritory), JvComboBox2->itemIndex(),
                    JvComboBox2->text(), DestSearchList);
    ProStatusBar1->setText(1, possibleTradesText(possibleTrades(StartSearchList.count(), DestSearchList.count())));
}

// ---- route search -------------------------------------------------------

void TfMain::showProfitableRuns()
{
    ProStatusBar1->setText(2, IntToStr(JvListView1->rowCount()) + " Profitable Runs");
}

void TfMain::JvButton1Click()
{
    BusyScope busy;
    const qint64 startTime = QDateTime::currentMSecsSinceEpoch();
    ShowComputationTime(0);
    {
        UpdateBatch batch(*JvListView1);
        JvListView1->clear();
        totalsShown_ = false;
    }
    BestDeal->clear();
    showProfitableRuns();
    FindRunNumbers();

    const bool startAnywhere = StartAnywhere->isOn();
    const bool destAnywhere = DestAnywhere->isOn();
    if (!startAnywhere && JvComboBox1->text().empty())
        return;
    if (!destAnywhere && JvComboBox2->text().empty())
        return;
    if (!startAnywhere && JvComboBox1->itemIndex() < 0)
        return;
    if (!destAnywhere && JvComboBox2->itemIndex() < 0)
        return;
    if (startAnywhere && destAnywhere)
        dialogs().message("This may take a long time.  Please wait.");
    if (StartSearchList.empty() || DestSearchList.empty())
        return;

    internRowTexts();
    {
        UpdateBatch batch(*JvListView1);
        PacedYield pace;
        forEachCheaperRun(
            table_, StartSearchList, DestSearchList,
            [this](int start, int destination, int commodity) { AddList(start, destination, commodity); },
            [this, &pace] {
                if (pace.poll())
                    showProfitableRuns();
            });
    }
    showProfitableRuns();
    // Show the rows at once, before the best deal is worked out.
    JvListView1->repaint();
    FindBestDeal();
    ShowComputationTime(QDateTime::currentMSecsSinceEpoch() - startTime);
}

void TfMain::internRowTexts()
{
    locationTextIds_.clear();
    for (const std::string& name : table_.Locations.items())
        locationTextIds_.push_back(JvListView1->internText(name));
    commodityTextIds_.clear();
    for (const std::string& caption : table_.Commodities.items())
        commodityTextIds_.push_back(JvListView1->internText(caption));
    percentSuffixId_ = JvListView1->internText("%");
}

void TfMain::AddList(int start, int destination, int commodity)
{
    const std::string& longReps = JvFormStorage1->storedValue("LongReps");
    if (!admittedByReputation(longReps, start) || !admittedByReputation(longReps, destination))
        return;
    const RunFigures figures = runFigures(checkedAt(checkedAt(table_.PriceTable, start), commodity),
                                          checkedAt(checkedAt(table_.PriceTable, destination), commodity));

    ReportList& list = *JvListView1;
    list.setSortByCaption(false);
    UpdateBatch batch(list);
    list.appendRow({ReportCell::ofText(locationTextIds_.at(static_cast<size_t>(start))),
                    ReportCell::ofText(locationTextIds_.at(static_cast<size_t>(destination))),
                    ReportCell::ofText(commodityTextIds_.at(static_cast<size_t>(commodity))),
                    ReportCell::ofNumber(figures.buy), ReportCell::ofNumber(figures.sell),
                    ReportCell::ofNumber(figures.profit),
                    figures.hasPercent ? ReportCell::ofNumber(figures.percent, percentSuffixId_) : ReportCell{}});
    list.setSortByCaption(true);
}

void TfMain::ShowComputationTime(qint64 elapsedMs)
{
    ProStatusBar1->setText(3, formatComputationTime(elapsedMs));
}

void TfMain::JvListView1Change()
{
    showProfitableRuns();
}

// ---- best deal ----------------------------------------------------------

void TfMain::BestDealClick()
{
    FindBestDeal();
}

void TfMain::FindBestDeal()
{
    ReportList& list = *JvListView1;
    const int rows = list.rowCount();
    if (rows == 0)
        return;
    const int32_t money = Money->value();
    const int32_t cargo = Cargo->value();
    if (money < 1 || cargo < 1) {
        if (totalsShown_)
            list.clearColumn(TotalColumn);
        totalsShown_ = false;
        return;
    }

    BusyScope busy;
    PacedYield pace;
    std::optional<UpdateBatch> batch(list);
    const BestDealChoice best = chooseBestDeal(
        rows, money, cargo,
        [&list](int row) {
            return DealPrices{list.cellInteger(row, BuyColumn), list.cellInteger(row, SellColumn)};
        },
        [&list, &pace](int row, int32_t, int64_t total) {
            list.setCellNumber(row, TotalColumn, total);
            pace.poll();
        });
    batch.reset();
    totalsShown_ = true;
    BestDeal->setText(toQt(bestDealText(list.cellText(best.row, CommodityColumn), best.units, best.total)));
    list.selectRow(best.row);
}

// ---- swap ---------------------------------------------------------------

void TfMain::JvButton2Click()
{
    const int startIndex = JvComboBox1->itemIndex();
    const int destIndex = JvComboBox2->itemIndex();
    const SideMode startMode = modeOf(StartSingle, StartSystem, StartTerritory);

    StartSingle->setOn(DestSingle->isOn());
    StartSystem->setOn(DestSystem->isOn());
    StartTerritory->setOn(DestTerritory->isOn());
    StartAnywhere->setOn(DestAnywhere->isOn());
    switch (startMode) {
    case SideMode::Single: DestSingle->setOn(true); break;
    case SideMode::System: DestSystem->setOn(true); break;
    case SideMode::Territory: DestTerritory->setOn(true); break;
    case SideMode::Anywhere: DestAnywhere->setOn(true); break;
    }
    JvComboBox1->setItemIndex(destIndex);
    JvComboBox2->setItemIndex(startIndex);
    JvButton1->click();
}

// ---- menu ---------------------------------------------------------------

void TfMain::ReadfromINIs1Click()
{
    ReadfromINIs(table_);
}

void TfMain::MakeMasterDataFile()
{
    buildMasterDataFile(table_);
    writeExternalDataFile(table_);
    table_.DataChanged = false;
}

void TfMain::Export1Click()
{
    if (externalDataFileExists()) {
        if (dialogs().askYesNo(OverwriteQuestion))
            MakeMasterDataFile();
        return;
    }
    MakeMasterDataFile();
    if (externalDataFileExists())
        dialogs().message("Export successful.");
    table_.DataChanged = false;
}

void TfMain::Exit1Click()
{
    close();
}

void TfMain::closeEvent(QCloseEvent* event)
{
    if (applicationBusy()) {
        // A close asked for during a search takes effect when it is over.
        event->ignore();
        if (!closePending_) {
            closePending_ = true;
            runWhenIdle([this] {
                closePending_ = false;
                close();
            });
        }
        return;
    }
    try {
        JvFormStorage1->save(false);
        settingsWritten_ = true;
    } catch (const PlatformError& error) {
        dialogs().error(error.what());
    }
    bool closeAccepted = true;
    runGuarded([&] {
        closeAccepted = false;
        FormClose();
        closeAccepted = true;
    });
    if (!closeAccepted) {
        event->ignore();
        return;
    }
    event->accept();
}

void TfMain::FormClose()
{
    if (table_.DataChanged && dialogs().askYesNo("Would you like to save your changes to the data?"))
        Export1Click();
}

void TfMain::MiscellaneousInfo1Click() { fMiscInfo->toggle(); }
void TfMain::CommodityInfo1Click() { fComInfo->toggle(); }
void TfMain::LocationInfo1Click() { fLocInfo->toggle(); }
void TfMain::Reputations1Click() { fRepInfo->toggle(); }
void TfMain::About1Click() { fAbout->toggle(); }
