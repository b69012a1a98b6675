#include "windows/MiscInfoWindow.h"

TfMiscInfo* fMiscInfo = nullptr;

TfMiscInfo::TfMiscInfo(QWidget* parent)
    : SecondaryWindow(QStringLiteral("Miscellaneous Info"), QSize(314, 175), QSize(314, 175), "Miscellaneous", parent)
{
    fMiscInfo = this;
}
