#include "platform/ModeButton.h"

#include <QKeyEvent>

ModeButton::ModeButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setCheckable(true);
}

void ModeButton::setOn(bool on)
{
    if (on == isChecked())
        return;
    if (!on) {
        setChecked(false);
        return;
    }
    if (group_) {
        for (ModeButton* other : *group_) {
            if (other != this)
                other->setChecked(false);
        }
    }
    setChecked(true);
    Q_EMIT switchedOn();
}

// A click only ever turns a button on; the button already on stays on and
// its handler does not run again.
void ModeButton::nextCheckState()
{
    setOn(true);
}

// Enter acts like a click, as the space bar already does.
void ModeButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ModeButtonGroup::add(ModeButton* button)
{
    buttons_.push_back(button);
    button->joinGroup(&buttons_);
}
