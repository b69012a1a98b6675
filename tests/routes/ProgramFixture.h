#pragma once
// The whole program as main() builds it, in the test's working directory,
// with the dialog service scripted.
#include "routes/Program.h"
#include "tests/support/ScriptedDialogs.h"

#include <QStringList>

// The scripted dialogs are installed before the windows are built and stay
// after they are destroyed, so a test reads every message they showed.
struct ScriptedDialogsFirst {
    ScriptedDialogs dialogs;
};

struct ProgramFixture : ScriptedDialogsFirst, Program {
    explicit ProgramFixture(QStringList arguments = {QStringLiteral("orvanel")});

    // Shows the main window as the message loop's start does.
    void show();
    // Closes the main window as its close box does; true when it closed.
    bool close();
};
