// The program's entry: the application with the program's look, the dialog
// service, then the program's windows (see routes/Program.h) and the message
// loop.
#include "platform/base/HandlerGuard.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/MessageBoxDialogs.h"
#include "platform/widgets/ProgramLook.h"
#include "routes/Program.h"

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

    Program program(QApplication::arguments());
    program.main->show();
    const int result = QApplication::exec();
    runGuarded([] { FormPlacement::saveAllAtExit(); });
    return result;
}
