#pragma once
#include "windows/SecondaryWindow.h"

struct TradeTable;

class TfComInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfComInfo(TradeTable& table, QWidget* parent = nullptr);

private:
    TradeTable& table_;
};

extern TfComInfo* fComInfo;
