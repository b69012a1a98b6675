#pragma once
#include "windows/SecondaryWindow.h"

class TfAbout : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfAbout(QWidget* parent = nullptr);
};

extern TfAbout* fAbout;
