// The program's entry: the application, then the main window (which loads
// the trade table), then the six secondary windows, hidden, in that order.
#include "core/TradeTable.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/MessageBoxDialogs.h"
#include "platform/widgets/ProgramLook.h"
#include "platform/base/SystemQuery.h"
#include "routes/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/ComInfoWindow.h"
#include "windows/EditValueWindow.h"
#include "windows/LocInfoWindow.h"
#include "windows/MiscInfoWindow.h"
#include "windows/RepInfoWindow.h"

#include <QApplication>
#include <csignal>

namespace {

// A message box on a platform nobody looks at (offscreen, minimal) would
// wait for an answer forever; there the boxes go to standard error instead
// and every question is answered No.
bool windowsCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Beyond a file size limit a write then fails with its error, which the
    // user is told about, instead of the signal ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    applyProgramLook();

    MessageBoxDialogs messageBoxes;
    if (windowsCanBeSeen())
        setDialogs(&messageBoxes);

    TradeTable table;
    TfMain mainWindow(table, QApplication::arguments());
    HostSystemQuery system;
    TfAbout about(system);
    TfMiscInfo miscInfo(table);
    TfComInfo comInfo(table);
    TfLocInfo locInfo(table);
    TfEditValue editValue(table);
    TfRepInfo repInfo(table, mainWindow.formStorage());

    mainWindow.show();
    const int result = QApplication::exec();
    runGuarded([] { FormPlacement::saveAllAtExit(); });
    return result;
}
