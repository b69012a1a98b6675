// Times the route search over every start and every destination on the
// built-in data and prints one name=value figure per line: the bare search
// without widgets, the same search through the main window's Compute
// button, one best-deal pass over its full results list, and one click on
// a column title of that list (the slowest of its columns).
#include "core/MasterData.h"
#include "platform/base/Dialogs.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/ReportList.h"
#include "routes/MainWindow.h"
#include "routes/RouteSearch.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 31;

// Answers every box at once and shows nothing, so the long-search notice
// neither waits nor prints a line in each timed run.
class SilentDialogs : public DialogService {
public:
    SilentDialogs() : previous_(setDialogs(this)) {}
    ~SilentDialogs() override { setDialogs(previous_); }
    void showMessage(const QString&) override {}
    bool showQuestion(const QString&) override { return false; }
    void showError(const QString&) override {}

private:
    DialogService* previous_;
};

// Median wall time of Runs calls of work after one warm-up call, in milliseconds.
double medianMs(const std::function<void()>& work)
{
    work();  // warm caches and allocations first
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

StringList everyLocation()
{
    StringList list;
    for (int l = 0; l < LocationCount; ++l)
        list.add(std::to_string(l));
    return list;
}

// The bare search: the kernel, the reputation gate and each row's figures,
// kept in a reserved vector in place of the results list.
std::size_t kernelSearch(const TradeTable& table, const StringList& all, const std::string& longReps,
                         std::vector<RunFigures>& rows)
{
    rows.clear();
    forEachCheaperRun(
        table, all, all,
        [&](int s, int d, int c) {
            if (!admittedByReputation(longReps, s) || !admittedByReputation(longReps, d))
                return;
            rows.push_back(runFigures(table.PriceTable[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)],
                                      table.PriceTable[static_cast<std::size_t>(d)][static_cast<std::size_t>(c)]));
        },
        [] {});
    return rows.size();
}

// A left click on the middle of a column's title, as the user gives it.
void clickTitle(QHeaderView& header, int column)
{
    const QPointF middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                         header.height() / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, header.viewport()->mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &event);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TradeTable table;
    readMasterData(table);
    const StringList all = everyLocation();
    const std::string longReps(LocationCount, '1');

    std::vector<RunFigures> rows;
    rows.reserve(LocationCount * LocationCount * CommodityCount);
    std::size_t rowCount = 0;
    const double kernelMs = medianMs([&] { rowCount = kernelSearch(table, all, longReps, rows); });

    std::printf("kernel_ms=%.3f\n", kernelMs);
    std::printf("rows=%zu\n", rowCount);

    // The window reads and writes its files in the working directory.
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    SilentDialogs dialogs;
    TradeTable windowTable;
    TfMain window(windowTable);
    window.show();
    window.StartAnywhere->setOn(true);
    window.DestAnywhere->setOn(true);
    // Money and cargo at hand, so that every search ends with a best deal chosen.
    window.Money->setValue(10000);
    window.Cargo->setValue(100);

    const double searchMs = medianMs([&] { window.JvButton1->click(); });
    bool highMoney = false;
    const double bestDealMs = medianMs([&] {
        highMoney = !highMoney;
        window.Money->setValue(highMoney ? 20000 : 10000);
    });

    // Each click sorts the full list by one column, ascending and descending
    // in turn, and shows the rows it brought into view.
    ReportList& list = *window.JvListView1;
    QHeaderView& header = *list.horizontalHeader();
    double sortMs = 0;
    int slowestColumn = 0;
    for (int column = 0; column < list.columnCount(); ++column) {
        const double columnMs = medianMs([&] {
            clickTitle(header, column);
            list.viewport()->repaint();
        });
        if (columnMs > sortMs) {
            sortMs = columnMs;
            slowestColumn = column;
        }
    }

    std::printf("search_ms=%.3f\n", searchMs);
    std::printf("bestdeal_ms=%.3f\n", bestDealMs);
    std::printf("sort_ms=%.3f\n", sortMs);
    std::printf("sort_column=%s\n", list.reportModel()->title(slowestColumn).c_str());
    std::printf("ratio_search_to_kernel=%.2f\n", searchMs / kernelMs);
    return 0;
}
