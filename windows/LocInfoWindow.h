#pragma once
#include "windows/SecondaryWindow.h"

struct TradeTable;

class TfLocInfo : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfLocInfo(TradeTable& table, QWidget* parent = nullptr);

private:
    TradeTable& table_;
};

extern TfLocInfo* fLocInfo;
