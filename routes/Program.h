#pragma once
// The whole program as it starts: the trade table, the main window (which
// loads the table), then the six secondary windows, hidden, in that order.
// main() builds it and runs the message loop over it; the tests build it the
// same way.
#include "core/TradeTable.h"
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
    // arguments: the command line, the program's name first.
    explicit Program(QStringList arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Destroys the windows in the reverse order of start-up, the main window
    // last, since the Reputation window keeps its marks in the main window's
    // form storage; the table stays.
    void destroyWindows();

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
