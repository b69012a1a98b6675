#include "windows/EditValueWindow.h"

TfEditValue* fEditValue = nullptr;

TfEditValue::TfEditValue(QWidget* parent)
    : SecondaryWindow(QStringLiteral("Edit Value"), QSize(291, 197), QSize(), "Edit", parent)
{
    fEditValue = this;
}
