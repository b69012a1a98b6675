/*
 * Runs the main window's life outside the search: it starts up, keeps the settings, exports the
 * data and closes. Construction builds the controls, binds them to the stored settings and loads
 * the trade table; the first show then restores the settings over the choosers filled from it.
 * Changes to the table are tracked by its DataChanged flag, which a finished export clears and
 * closing looks at.
 */
#include "routes/MainWindow.h"

#include "core/ExternalDataFile.h"
#include "core/MasterData.h"
#include "core/TradeTableLoad.h"
#include "gameimport/ImportCommand.h"
#include "platform/base/Checked.h"
#include "platform/base/Convert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Encoding.h"
#include "platform/base/Errors.h"
#include "platform/base/EventYield.h"
#include "platform/base/HandlerGuard.h"
#include "platform/base/StringUtils.h"
#include "platform/widgets/Chooser.h"
#include "platform/widgets/HintRouter.h"
#include "platform/widgets/ModeButton.h"
#include "platform/widgets/NumericEntry.h"
#include "platform/widgets/StatusBar.h"
#include "windows/AboutWindow.h"
#include "windows/ComInfoWindow.h"
#include "windows/LocInfoWindow.h"
#include "windows/MiscInfoWindow.h"
#include "windows/RepInfoWindow.h"

#include <QCloseEvent>
#include <QLineEdit>

TfMain* fMain = nullptr;

namespace {

const char* const OverwriteQuestion =
    "Export data already exists!  This will overwrite the current external data file.  "
    "Are you sure you want to overwrite it?";

std::string boolText(bool on) { return on ? "True" : "False"; }

// Reads back boolText's words in any letter case; other text must be a number, where 0 means off
// and the rest mean on.
bool boolFromText(const std::string& text)
{
    if (sameIgnoringAsciiCase(text, "true"))
        return true;
    if (sameIgnoringAsciiCase(text, "false"))
        return false;
    return StrToInt(text) != 0;
}

} // namespace

TfMain::TfMain(TradeTable& table, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), table_(table), arguments_(std::move(arguments))
{
    fMain = this;
    // bindSettings captures the control pointers by value and FormCreate fills the choosers, so
    // both need buildLayout to have run.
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
    // Another window may have taken the pointer since, and then it stays.
    if (fMain == this)
        fMain = nullptr;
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
                // Index -1 means no entry is chosen. The upper end follows the entries held at
                // that moment: with 3 entries -1 to 2 pass, with none only -1.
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
    // Set before the restore, so a failed one is not repeated when the window is shown again.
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
    // At the minimum width of 592 the box gets 281 and status panel 0 gets 230; the other panels
    // keep their widths.
    BestDeal->resize(checkedSub(width(), 311), BestDeal->height());
    ProStatusBar1->setWidth(0, checkedSub(width(), 362));
}

bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit has no click signal, so the release is caught here; it still goes on to the box
    // afterwards.
    if (watched == BestDeal && event->type() == QEvent::MouseButtonRelease)
        runGuarded([this] { BestDealClick(); });
    return QMainWindow::eventFilter(watched, event);
}

// ---- creation and loading -----------------------------------------------

void TfMain::FormCreate()
{
    loadTradeTable(table_, arguments_, [this] { setWindowTitle(QStringLiteral("Orvanel (External Data)")); });
    // Both sides begin with locations because buildLayout switches both groups to their single
    // mode.
    JvComboBox1->setEntries(table_.Locations.items());
    JvComboBox2->setEntries(table_.Locations.items());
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
    // Reached only when both steps succeed, so an exception leaves the flag set and closing asks
    // again.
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
        // Repeated requests queue one close. The flag drops before close() runs, so that a search
        // in progress by then can queue another.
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
        // A failed save is reported but does not keep the window open.
        JvFormStorage1->save(false);
        settingsWritten_ = true;
    } catch (const PlatformError& error) {
        dialogs().showError(error.text());
    }
    bool closeAccepted = true;
    runGuarded([&] {
        // True again only once FormClose returns, so an export that throws keeps the window, and
        // the unsaved data with it, open.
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
    // The question comes only for changed data. A yes goes through Export1Click, which asks once
    // more if the file exists already; a no to either still closes the window.
    if (table_.DataChanged && dialogs().askYesNo("Would you like to save your changes to the data?"))
        Export1Click();
}

void TfMain::MiscellaneousInfo1Click() { fMiscInfo->toggle(); }
void TfMain::CommodityInfo1Click() { fComInfo->toggle(); }
void TfMain::LocationInfo1Click() { fLocInfo->toggle(); }
void TfMain::Reputations1Click() { fRepInfo->toggle(); }
void TfMain::About1Click() { fAbout->toggle(); }
