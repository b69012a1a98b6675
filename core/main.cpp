// The program's entry: the application, then the main window (which loads
// the trade table), then the six secondary windows, hidden, in that order.
#include "core/TradeTable.h"
#include "platform/FormPlacement.h"
#include "platform/HandlerGuard.h"
#include "platform/MessageBoxDialogs.h"
#include "platform/SystemQuery.h"
#include "routes/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/ComInfoWindow.h"
#include "windows/EditValueWindow.h"
#include "windows/LocInfoWindow.h"
#include "windows/MiscInfoWindow.h"
#include "windows/RepInfoWindow.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanel"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANEL_VERSION));
    // The windows are laid out in fixed places for a small, narrow font.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    QApplication::setFont(font);

    MessageBoxDialogs messageBoxes;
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
