// The main window's route search: the mode handlers and search lists, the
// search that fills the results list, the best deal and the swap.
#include "routes/MainWindow.h"

#include "platform/base/Checked.h"
#include "platform/base/Convert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Encoding.h"
#include "platform/base/EventYield.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/ReportList.h"
#include "platform/widgets/StatusBar.h"
#include "routes/BestDeal.h"
#include "routes/ComputationTime.h"
#include "routes/RouteSearch.h"
#include "routes/SearchLists.h"

#include <QDateTime>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// Positions of the columns set in buildLayout; the values serve directly as column numbers, so the
// order must match there and in AddList.
enum ResultColumn { StartColumn, DestColumn, CommodityColumn, BuyColumn, SellColumn,
                    ProfitColumn, PercentColumn, TotalColumn };

// Anywhere needs no button here: it is what remains when the other three are off.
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

} // namespace

// ---- choosers and search lists -------------------------------------------

void TfMain::fillChooser(Chooser* chooser, const StringList* entries)
{
    chooser->setEntries(entries ? entries->items() : std::vector<std::string>{});
    // The old text belongs to the former mode. It goes before the recount, since FindRunNumbers
    // reads the chooser's text and index.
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
    // Each side is rebuilt from its mode, index and text, whichever side changed, so the count
    // fits both lists.
    buildSearchList(table_, modeOf(StartSingle, StartSystem, StartTerritory), JvComboBox1->itemIndex(),
                    JvComboBox1->text(), StartSearchList);
    buildSearchList(table_, modeOf(DestSingle, DestSystem, DestTerritory), JvComboBox2->itemIndex(),
                    JvComboBox2->text(), DestSearchList);
    ProStatusBar1->setText(1, possibleTradesText(possibleTrades(StartSearchList.count(), DestSearchList.count())));
}

// ---- route search -------------------------------------------------------

void TfMain::showProfitableRuns()
{
    showProfitableRuns(JvListView1->rowCount());
}

void TfMain::showProfitableRuns(int rows)
{
    ProStatusBar1->setText(2, IntToStr(rows) + " Profitable Runs");
}

void TfMain::JvButton1Click()
{
    // Lives through the early returns as well; while the program is busy, closeEvent puts a close
    // off.
    BusyScope busy;
    // Wall clock time, so the wait at the message below and the work on the best deal count in the
    // time shown.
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

    // The old results are gone by now, so an incomplete choice leaves an empty list. Anywhere asks
    // for no text or index; the other modes need both, because a chooser can hold text while its
    // index is -1.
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

    // AddList looks these ids up by table index, so they must match the tables before the first
    // row is added.
    internRowTexts();
    // The panel counts the rows of the finished start and destination pairs;
    // a search stopped by an error leaves it at the last such count.
    int rowsOfFinishedPairs = 0;
    try {
        UpdateBatch batch(*JvListView1);
        PacedYield pace;
        // The first callback takes a run, the second follows a finished pair. Noting the count for
        // each pair, even when the poll does not refresh the panel, keeps it exact: pairs of 4 and
        // 3 rows, then an error after 2 rows of a third, give 7.
        forEachCheaperRun(
            table_, StartSearchList, DestSearchList,
            [this](int start, int destination, int commodity) { AddList(start, destination, commodity); },
            [this, &pace, &rowsOfFinishedPairs] {
                rowsOfFinishedPairs = JvListView1->rowCount();
                if (pace.poll())
                    showProfitableRuns(rowsOfFinishedPairs);
            });
    } catch (...) {
        // The batch is destroyed before this block runs, so nothing it does at its end can replace
        // this count.
        showProfitableRuns(rowsOfFinishedPairs);
        throw;
    }
    showProfitableRuns();
    // Show the rows at once, before the best deal is worked out (the titles
    // above them have not changed).
    JvListView1->viewport()->repaint();
    FindBestDeal();
    ShowComputationTime(QDateTime::currentMSecsSinceEpoch() - startTime);
}

void TfMain::internRowTexts()
{
    // Cleared first, so that position i holds the text id of table entry i even after the table
    // has changed.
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
    // Seven cells for eight columns: the total depends on money and cargo, so FindBestDeal fills
    // it. A run without a percentage gets an empty cell there.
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
    ProStatusBar1->setText(3, formatComputationTime(elapsedMs, timeSeparator(QLocale::system())));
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
    // With no rows, the fallback best row 0 would not exist.
    if (rows == 0)
        return;
    const int32_t money = Money->value();
    const int32_t cargo = Cargo->value();
    // Nothing can be bought, so totals from an earlier pass are cleared. The flag spares that work
    // when the column is empty already.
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
            // With money 1000 and cargo 50, a run bought at 30 and sold at 55 gives 33 units and a
            // total of 825.
            list.setCellNumber(row, TotalColumn, total);
            pace.poll();
        });
    batch.reset();
    totalsShown_ = true;
    // Row 0 with 0 units shows when no run earns anything.
    BestDeal->setText(toQt(bestDealText(list.cellText(best.row, CommodityColumn), best.units, best.total)));
    list.selectRow(best.row);
}

// ---- swap ---------------------------------------------------------------

void TfMain::JvButton2Click()
{
    // Read before any mode changes, because a mode handler refills its chooser and so drops the
    // choice.
    const int startIndex = JvComboBox1->itemIndex();
    const int destIndex = JvComboBox2->itemIndex();
    const SideMode startMode = modeOf(StartSingle, StartSystem, StartTerritory);

    // Copies the destination's states to the start, which overwrites the start mode; the value
    // saved in startMode then picks the destination's button. With System to Single, the start
    // becomes Single and the destination System.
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
    // Last, since each index refers to the entries of the mode now switched on.
    JvComboBox1->setItemIndex(destIndex);
    JvComboBox2->setItemIndex(startIndex);
    JvButton1->click();
}
