#pragma once
// The main window: where the player chooses start and destination, enters
// money and cargo, and reads the profitable runs and the best deal.
#include "core/TradeTable.h"
#include "platform/widgets/FormStorage.h"

#include <QMainWindow>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class Chooser;
class ModeButton;
class ModeButtonGroup;
class NumericEntry;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAction;
class ReportList;
class StatusBar;
class HintRouter;

class TfMain : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line (a first argument "makefiles", in any letter case, writes the dumps).
    explicit TfMain(TradeTable& table, QStringList arguments = {}, QWidget* parent = nullptr);
    ~TfMain() override;

    TradeTable& table() { return table_; }
    FormStorage& formStorage() { return *JvFormStorage1; }

    // Creation: loads the trade table (ORV.Dat or the built-in data) and
    // fills the choosers.
    void FormCreate();
    void FormResize();
    void JvFormStorage1RestorePlacement();

    // Choosers and search lists.
    void StartSingleClick();
    void StartSystemClick();
    void StartTerritoryClick();
    void StartAnywhereClick();
    void DestSingleClick();
    void DestSystemClick();
    void DestTerritoryClick();
    void DestAnywhereClick();
    void JvComboBox1Change();
    void FindRunNumbers();

    // Route search, best deal, swap.
    void JvButton1Click();
    void AddList(int start, int destination, int commodity);
    void ShowComputationTime(qint64 elapsedMs);
    void JvListView1Change();
    void FindBestDeal();
    void BestDealClick();
    void JvButton2Click();

    // Menu.
    void ReadfromINIs1Click();
    void Export1Click();
    void MakeMasterDataFile();
    void Exit1Click();
    void FormClose();
    void MiscellaneousInfo1Click();
    void CommodityInfo1Click();
    void LocationInfo1Click();
    void Reputations1Click();
    void About1Click();

    // The controls, named as the window's layout names them.
    QWidget* Panel1 = nullptr;
    QGroupBox* JvGroupBox1 = nullptr;
    QGroupBox* JvGroupBox2 = nullptr;
    ModeButton* StartSingle = nullptr;
    ModeButton* StartSystem = nullptr;
    ModeButton* StartTerritory = nullptr;
    ModeButton* StartAnywhere = nullptr;
    ModeButton* DestSingle = nullptr;
    ModeButton* DestSystem = nullptr;
    ModeButton* DestTerritory = nullptr;
    ModeButton* DestAnywhere = nullptr;
    NumericEntry* Money = nullptr;
    NumericEntry* Cargo = nullptr;
    QPushButton* JvButton1 = nullptr;
    QPushButton* JvButton2 = nullptr;
    Chooser* JvComboBox1 = nullptr;
    Chooser* JvComboBox2 = nullptr;
    QLineEdit* BestDeal = nullptr;
    ReportList* JvListView1 = nullptr;
    StatusBar* ProStatusBar1 = nullptr;
    QAction* ReadfromINIs1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* MiscellaneousInfo1 = nullptr;
    QAction* CommodityInfo1 = nullptr;
    QAction* LocationInfo1 = nullptr;
    QAction* Reputations1 = nullptr;
    QAction* About1 = nullptr;

    StringList StartSearchList;
    StringList DestSearchList;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildMenu();
    void bindSettings();
    // A mode handler's work: new entries (none for Anywhere), empty text, recount.
    void fillChooser(Chooser* chooser, const StringList* entries);
    void showProfitableRuns();
    void showProfitableRuns(int rows);
    // Pools the texts the result rows show, once per search.
    void internRowTexts();

    TradeTable& table_;
    QStringList arguments_;
    std::unique_ptr<FormStorage> JvFormStorage1;
    std::unique_ptr<HintRouter> hints_;
    std::unique_ptr<ModeButtonGroup> startGroup_;
    std::unique_ptr<ModeButtonGroup> destGroup_;
    bool restored_ = false;
    bool settingsWritten_ = false;
    bool closePending_ = false;
    bool totalsShown_ = false; // the "Total Profit #" column holds figures
    std::vector<int32_t> locationTextIds_;
    std::vector<int32_t> commodityTextIds_;
    int32_t percentSuffixId_ = -1;
};

// The program-wide main window, set before its creation handler runs.
extern TfMain* fMain;
