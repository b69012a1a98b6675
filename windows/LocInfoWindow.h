#pragma once
#include "windows/SecondaryWindow.h"

class TfLocInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfLocInfo(QWidget* parent = nullptr);
};

extern TfLocInfo* fLocInfo;
