#include "windows/MiscInfoWindow.h"

TfMiscInfo* fMiscInfo = nullptr;

TfMiscInfo::TfMiscInfo(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fMiscInfo, this, QStringLiteral("Miscellaneous Info"), QSize(314, 175), QSize(314, 175), "Miscellaneous", parent),
      table_(table)
{
}
