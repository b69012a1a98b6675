#include "windows/ComInfoWindow.h"

TfComInfo* fComInfo = nullptr;

TfComInfo::TfComInfo(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fComInfo, this, QStringLiteral("Commodity Info"), QSize(314, 175), QSize(314, 175), "Commodity", parent),
      table_(table)
{
}
