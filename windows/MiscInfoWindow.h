#pragma once
#include "windows/SecondaryWindow.h"

struct TradeTable;

class TfMiscInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfMiscInfo(TradeTable& table, QWidget* parent = nullptr);

private:
    TradeTable& table_;
};

extern TfMiscInfo* fMiscInfo;
