#include "windows/LocInfoWindow.h"

TfLocInfo* fLocInfo = nullptr;

TfLocInfo::TfLocInfo(QWidget* parent)
    : SecondaryWindow(QStringLiteral("Location Info"), QSize(314, 175), QSize(314, 175), "Location", parent)
{
    fLocInfo = this;
}
