#include "windows/ComInfoWindow.h"

TfComInfo* fComInfo = nullptr;

TfComInfo::TfComInfo(QWidget* parent)
    : SecondaryWindow(QStringLiteral("Commodity Info"), QSize(314, 175), QSize(314, 175), "Commodity", parent)
{
    fComInfo = this;
}
