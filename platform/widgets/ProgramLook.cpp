#include "platform/widgets/ProgramLook.h"

#include <QApplication>

QFont programFont()
{
    // The windows are laid out in fixed places for a small, narrow font:
    // the first of these the system has, else what it offers in their place.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    return font;
}

void applyProgramLook()
{
    QApplication::setApplicationName(QStringLiteral("Orvanel"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANEL_VERSION));
    QApplication::setFont(programFont());
}
