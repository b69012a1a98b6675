#include "tests/routes/ProgramFixture.h"

#include <QApplication>

ProgramFixture::ProgramFixture(QStringList arguments)
    : Program(std::move(arguments))
{
}

void ProgramFixture::show()
{
    main->show();
    QApplication::processEvents();
}

bool ProgramFixture::close()
{
    const bool closed = main->close();
    QApplication::processEvents();
    return closed;
}
