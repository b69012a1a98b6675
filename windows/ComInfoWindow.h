#pragma once
#include "windows/SecondaryWindow.h"

class TfComInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfComInfo(QWidget* parent = nullptr);
};

extern TfComInfo* fComInfo;
