#pragma once
// A radio button drawn as a push button. Within its group at most one is on;
// switchedOn fires when a button goes from off to on, by a click or by code,
// and never for a click on the button that is already on. Code may turn a
// button off, which turns no other on and fires nothing.
//
// Keyboard: a group is one Tab stop, the button that is on (or the group's
// first button, left off, when none is). The arrow keys move to the group's
// previous or next button, round the ends, and turn it on as a click would;
// Space and Enter turn the focused button on.
//
// The button that is on is drawn pressed in, whatever the style.
#include <QPushButton>
#include <vector>

class ModeButton : public QPushButton {
    Q_OBJECT
public:
    explicit ModeButton(const QString& caption, QWidget* parent = nullptr);
    // Buttons sharing a group: turning one on turns the others off.
    void joinGroup(std::vector<ModeButton*>* group);
    bool isOn() const { return isChecked(); }
    void setOn(bool on);

Q_SIGNALS:
    void switchedOn();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives Tab focus to the group's one stop and click focus to the rest.
    void updateGroupTabStop();
    // The group's button step places before or after this one, round the
    // ends, passing over buttons that cannot take the focus.
    ModeButton* neighbour(int step) const;
    void paintPressedIn();

    std::vector<ModeButton*>* group_ = nullptr;
};

// Owns the group list that its buttons share; it must outlive its buttons'
// use of it and stay where it is (the buttons hold its address).
class ModeButtonGroup {
public:
    ModeButtonGroup() = default;
    ModeButtonGroup(const ModeButtonGroup&) = delete;
    ModeButtonGroup& operator=(const ModeButtonGroup&) = delete;

    void add(ModeButton* button);
    const std::vector<ModeButton*>& buttons() const { return buttons_; }

private:
    std::vector<ModeButton*> buttons_;
};
