#pragma once
#include "windows/SecondaryWindow.h"

class TfEditValue : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfEditValue(QWidget* parent = nullptr);
};

extern TfEditValue* fEditValue;
