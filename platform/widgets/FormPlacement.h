#pragma once
// Keeps a secondary window's placement in its own section of the settings
// file: restored every time the window shows (before its own show handling),
// written when the user closes it by its close box and at exit, both only if
// the window was shown during the run. Hiding from code writes nothing.
// While no placement is stored the window opens centred on the screen.
#include <QObject>
#include <string>

class QWidget;

class FormPlacement : public QObject {
    Q_OBJECT
public:
    // Watches window and is owned by it.
    FormPlacement(QWidget* window, std::string section);
    ~FormPlacement() override;
    bool shownThisRun() const { return shown_; }
    // Writes the placement if the window was shown during the run;
    // IniWriteError when the settings file cannot be written.
    void saveIfShown();
    // The exit step: every live FormPlacement saves if shown, each one
    // tried even after another failed; the first IniWriteError is passed on.
    // The closes the application sends its windows as it quits write
    // nothing, so this is the one write of each window at exit.
    static void saveAllAtExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save(bool destroying);

    QWidget* window_;
    std::string section_;
    bool shown_ = false;
};
