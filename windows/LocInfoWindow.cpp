#include "windows/LocInfoWindow.h"

TfLocInfo* fLocInfo = nullptr;

TfLocInfo::TfLocInfo(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fLocInfo, this, QStringLiteral("Location Info"), QSize(314, 175), QSize(314, 175), "Location", parent),
      table_(table)
{
}
