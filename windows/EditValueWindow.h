#pragma once
#include "windows/SecondaryWindow.h"

struct TradeTable;

class TfEditValue : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfEditValue(TradeTable& table, QWidget* parent = nullptr);

private:
    TradeTable& table_;
};

extern TfEditValue* fEditValue;
