#pragma once
// The dialog service of the running program: real message boxes titled
// "Orvanel", parented to the active window so they stay on top of it.
#include "platform/base/Dialogs.h"

class MessageBoxDialogs : public DialogService {
public:
    void showMessage(const QString& text) override;
    bool showQuestion(const QString& text) override;
    void showError(const QString& text) override;
};
