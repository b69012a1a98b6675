#pragma once
// The dialog service of the running program: real message boxes titled
// "Orvanel", parented to the active window so they stay on top of it.
#include "platform/base/Dialogs.h"

class MessageBoxDialogs : public DialogService {
public:
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void error(const std::string& text) override;
};
