#include "tests/fuzz/FuzzSupport.h"

#include "platform/widgets/ProgramLook.h"

#include <QApplication>

void initFuzzProcess(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // It lives until the process ends: libFuzzer never returns to main.
    static QApplication app(*argc, *argv);
    applyProgramLook();
    enterFuzzWorkingDirectory();
}
