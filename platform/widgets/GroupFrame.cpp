#include "platform/widgets/GroupFrame.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <qdrawutil.h>

namespace {

constexpr int TitleIndent = 8;
constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;

} // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}

int GroupFrame::frameTop() const
{
    return fontMetrics().height() / 2 - 1;
}

QRect GroupFrame::titleRect() const
{
    if (title().isEmpty())
        return {};
    const QRect room(TitleIndent, 0, width() - 2 * TitleIndent, fontMetrics().height());
    return style()->itemTextRect(fontMetrics(), room, TitleFlags, isEnabled(), title());
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect title = titleRect();

    // An etched line, drawn here: a style's group frame may start a whole
    // title's height below the box's top. The line breaks off where the
    // title stands on it.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(title)));
    qDrawShadeRect(&painter, rect().adjusted(0, frameTop(), 0, 0), palette(), true, 1, 0);
    painter.restore();

    if (!title.isEmpty())
        style()->drawItemText(&painter, title, TitleFlags, palette(), isEnabled(), this->title(),
                              QPalette::WindowText);
}
