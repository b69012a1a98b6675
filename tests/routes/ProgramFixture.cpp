/*
 * Builds the whole program for a test, attaches a model check to each report list in its windows,
 * and opens and closes the main window with the pending events processed.
 */
#include "tests/routes/ProgramFixture.h"

#include "platform/widgets/ReportList.h"

#include <QApplication>

ProgramFixture::ProgramFixture(QStringList arguments)
    : Program(std::move(arguments))
{
    for (const QWidget* window : windows())
        for (const ReportList* list : window->findChildren<ReportList*>())
            modelChecks.attach(list->reportModel());
}

std::vector<QWidget*> ProgramFixture::windows() const
{
    return {main.get(), about.get(), miscInfo.get(), comInfo.get(), locInfo.get(), editValue.get(), repInfo.get()};
}

void ProgramFixture::show()
{
    main->show();
    QApplication::processEvents();
}

bool ProgramFixture::close()
{
    const bool closed = main->close();
    // Handles the events the close left waiting, so a test sees their effects.
    QApplication::processEvents();
    return closed;
}
