#pragma once
// The one way the program shows a message box, so tests can answer them.
// All boxes carry the application title "Orvanel". A box shows its text as
// given, in any characters; the program's own texts come in Windows-1252.
#include "platform/base/Encoding.h"

#include <QString>
#include <string>

class DialogService {
public:
    virtual ~DialogService() = default;
    // Plain message box with an OK button.
    void message(const std::string& windows1252) { showMessage(toQt(windows1252)); }
    // Warning box with Yes and No; true only for Yes.
    bool askYesNo(const std::string& windows1252) { return showQuestion(toQt(windows1252)); }
    // The error box of a failed handler.
    void error(const std::string& windows1252) { showError(toQt(windows1252)); }

    // The same boxes for a text in any characters (one the user typed).
    virtual void showMessage(const QString& text) = 0;
    virtual bool showQuestion(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;
};

// A text as a box puts it on screen: a NUL, which would end the text for the
// window system and hide what follows, shows as the symbol U+2400.
QString boxText(QString text);

// The service in use: the one installed last. Before any is installed the
// boxes go to standard error and every question is answered No, so nothing
// without a window system can hang on one.
DialogService& dialogs();
// Installs service (not owned) and returns the one it replaces; nullptr goes
// back to standard error.
DialogService* setDialogs(DialogService* service);
