#include "windows/EditValueWindow.h"

TfEditValue* fEditValue = nullptr;

TfEditValue::TfEditValue(TradeTable& table, QWidget* parent)
    : SecondaryWindow(fEditValue, this, QStringLiteral("Edit Value"), QSize(291, 197), QSize(), "Edit", parent),
      table_(table)
{
}
