#pragma once
// The whole program as main() builds it, in the test's working directory,
// with the dialog service scripted.
#include "core/TradeTable.h"
#include "tests/support/ScriptedDialogs.h"
#include "platform/base/SystemQuery.h"
#include "routes/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/ComInfoWindow.h"
#include "windows/EditValueWindow.h"
#include "windows/LocInfoWindow.h"
#include "windows/MiscInfoWindow.h"
#include "windows/RepInfoWindow.h"

#include <QStringList>
#include <memory>

struct Program {
    explicit Program(QStringList arguments = {QStringLiteral("orvanel")});
    ~Program();

    // Shows the main window as the message loop's start does.
    void show();
    // Closes the main window as its close box does; true when it closed.
    bool close();
    // Destroys the windows as the end of main() does, the main window last;
    // the dialog service stays, so a test can read what they showed.
    void destroyWindows();

    ScriptedDialogs dialogs;
    TradeTable table;
    HostSystemQuery system;
    std::unique_ptr<TfMain> main;
    std::unique_ptr<TfAbout> about;
    std::unique_ptr<TfMiscInfo> miscInfo;
    std::unique_ptr<TfComInfo> comInfo;
    std::unique_ptr<TfLocInfo> locInfo;
    std::unique_ptr<TfEditValue> editValue;
    std::unique_ptr<TfRepInfo> repInfo;
};
