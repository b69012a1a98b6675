#include "windows/AboutWindow.h"

TfAbout* fAbout = nullptr;

TfAbout::TfAbout(QWidget* parent)
    : SecondaryWindow(fAbout, this, QStringLiteral("About"), QSize(380, 521), QSize(380, 255), "", parent)
{
}
