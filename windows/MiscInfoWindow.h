#pragma once
#include "windows/SecondaryWindow.h"

class TfMiscInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfMiscInfo(QWidget* parent = nullptr);
};

extern TfMiscInfo* fMiscInfo;
