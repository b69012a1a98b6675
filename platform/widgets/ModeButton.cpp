#include "platform/widgets/ModeButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Halfway between the button face and its shadow: plainly darker than any
// style's raised face, and the caption still reads well on it.
QColor pressedInShade(const QPalette& colours)
{
    const QColor face = colours.color(QPalette::Button);
    const QColor shadow = colours.color(QPalette::Dark);
    return QColor((face.red() + shadow.red()) / 2, (face.green() + shadow.green()) / 2,
                  (face.blue() + shadow.blue()) / 2);
}

} // namespace

ModeButton::ModeButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setCheckable(true);
    connect(this, &QAbstractButton::toggled, this, &ModeButton::updateGroupTabStop);
}

void ModeButton::joinGroup(std::vector<ModeButton*>* group)
{
    group_ = group;
    updateGroupTabStop();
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

void ModeButton::updateGroupTabStop()
{
    if (!group_ || group_->empty())
        return;
    const auto on = std::find_if(group_->begin(), group_->end(), [](const ModeButton* b) { return b->isOn(); });
    const ModeButton* stop = on != group_->end() ? *on : group_->front();
    for (ModeButton* button : *group_)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

ModeButton* ModeButton::neighbour(int step) const
{
    if (!group_)
        return nullptr;
    const auto here = std::find(group_->begin(), group_->end(), this);
    if (here == group_->end())
        return nullptr;
    const int count = static_cast<int>(group_->size());
    const int position = static_cast<int>(here - group_->begin());
    for (int i = 1; i < count; ++i) {
        ModeButton* candidate = (*group_)[static_cast<size_t>(((position + step * i) % count + count) % count)];
        if (candidate->isEnabled() && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

void ModeButton::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts like a click, as the space bar already does.
        click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (plain && group_) {
            const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
            if (ModeButton* next = neighbour(back ? -1 : 1)) {
                next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                next->setOn(true);
            }
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

void ModeButton::paintEvent(QPaintEvent* event)
{
    if (isOn())
        paintPressedIn();
    else
        QPushButton::paintEvent(event);
}

// Drawn here, not by the style: some styles show a button that is on only a
// shade darker than one that is off. This is the held-down tool button
// look: a sunken edge, a darker face, the caption one pixel down and right.
void ModeButton::paintPressedIn()
{
    QStylePainter painter(this);
    const QBrush face(pressedInShade(palette()));
    qDrawWinPanel(&painter, rect(), palette(), true, &face);

    QStyleOptionButton label;
    initStyleOption(&label);
    label.rect = rect().adjusted(3, 3, -2, -2).translated(1, 1);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -3, -3);
        focus.backgroundColor = face.color();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void ModeButtonGroup::add(ModeButton* button)
{
    buttons_.push_back(button);
    button->joinGroup(&buttons_);
}
