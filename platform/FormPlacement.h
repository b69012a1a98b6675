#pragma once
// Keeps a secondary window's placement in its own section of the settings
// file: restored every time the window shows (before its own show handling),
// written when the user closes it by its close box and at exit, both only if
// the window was shown during the run. Hiding from code writes nothing.
#include <QObject>
#include <string>

class QWidget;

class FormPlacement : public QObject {
    Q_OBJECT
public:
    FormPlacement(QWidget* window, std::string section);
    ~FormPlacement() override;
    bool shownThisRun() const { return shown_; }
    // Writes the placement if the window was shown during the run.
    void saveIfShown();
    // The exit step: every live FormPlacement saves if shown.
    static void saveAllAtExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::string section_;
    bool shown_ = false;
};
