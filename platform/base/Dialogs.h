#pragma once
// The one way the program shows a message box, so tests can answer them.
// All boxes carry the application title "Orvanel"; texts are Windows-1252.
#include <string>

class DialogService {
public:
    virtual ~DialogService() = default;
    // Plain message box with an OK button.
    virtual void message(const std::string& text) = 0;
    // Warning box with Yes and No; true only for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // The error box of a failed handler.
    virtual void error(const std::string& text) = 0;
};

// The service in use: the one installed last. Before any is installed the
// boxes go to standard error and every question is answered No, so nothing
// without a window system can hang on one.
DialogService& dialogs();
// Installs service (not owned) and returns the one it replaces; nullptr goes
// back to standard error.
DialogService* setDialogs(DialogService* service);
