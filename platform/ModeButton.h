#pragma once
// A radio button drawn as a push button. Within its group at most one is on;
// switchedOn fires when a button goes from off to on, by a click or by code,
// and never for a click on the button that is already on. Code may turn a
// button off, which turns no other on and fires nothing.
#include <QPushButton>
#include <vector>

class ModeButton : public QPushButton {
    Q_OBJECT
public:
    explicit ModeButton(const QString& caption, QWidget* parent = nullptr);
    // Buttons sharing a group: turning one on turns the others off.
    void joinGroup(std::vector<ModeButton*>* group) { group_ = group; }
    bool isOn() const { return isChecked(); }
    void setOn(bool on);

Q_SIGNALS:
    void switchedOn();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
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
