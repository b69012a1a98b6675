#include "platform/widgets/UrlLink.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

UrlLink::UrlLink(const QString& text, QString target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    // Only the colour and the underline are set here; the rest of the
    // palette and the font still follow the parent's.
    QPalette blue;
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
}

void UrlLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    Q_EMIT mouseEnter();
}

void UrlLink::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    Q_EMIT mouseLeave();
}

// A click: the left button let go over the link it was pressed on (the link
// gets the release only when the press was on it too).
void UrlLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(target_));
}
