#pragma once
// The whole program as main() builds it, in the test's working directory,
// with the dialog service scripted and Qt's model tester on every list.
#include "routes/Program.h"
#include "tests/support/ModelChecks.h"
#include "tests/support/ScriptedDialogs.h"

#include <QStringList>
#include <vector>

// In place before the windows are built and kept after they are destroyed:
// the scripted dialogs, so a test reads every message the windows showed,
// and the model checks, so a fault of a list's model fails the test whenever
// it shows.
struct ProgramTestServices {
    ScriptedDialogs dialogs;
    ModelChecks modelChecks;
};

struct ProgramFixture : ProgramTestServices, Program {
    explicit ProgramFixture(QStringList arguments = {QStringLiteral("orvanel")});

    // The seven windows in the order of start-up.
    std::vector<QWidget*> windows() const;

    // Shows the main window as the message loop's start does.
    void show();
    // Closes the main window as its close box does; true when it closed.
    bool close();
};
