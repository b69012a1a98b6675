#include "platform/widgets/HintRouter.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {
constexpr const char* hintProperty = "orvanelHint";
constexpr const char* popUpProperty = "orvanelHintPopsUp";
}

void setHint(QWidget* widget, const QString& hint)
{
    widget->setProperty(hintProperty, hint);
}

void setPopUpHint(QWidget* widget, const QString& hint)
{
    setHint(widget, hint);
    widget->setProperty(popUpProperty, true);
    widget->setToolTip(hint);
}

QString hintOf(const QWidget* widget)
{
    return widget->property(hintProperty).toString();
}

QString effectiveHint(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString hint = hintOf(w);
        if (!hint.isEmpty())
            return hint;
    }
    return {};
}

HintRouter::HintRouter(std::function<void(const QString&)> sink, QObject* parent)
    : QObject(parent)
    , sink_(std::move(sink))
{
    qApp->installEventFilter(this);
}

HintRouter::~HintRouter()
{
    qApp->removeEventFilter(this);
}

// Qt sends Leave to every widget the pointer left, innermost first, and then
// Enter to every widget it entered, outermost first; moving from a child onto
// its parent sends only the child's Leave. So the pointer is over the
// innermost widget entered last, or, after a Leave, over the parent of the
// widget it left (nothing, when that was a window).
bool HintRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        // An Enter of a widget that holds the one under the pointer adds nothing.
        if (!under_ || !widget->isAncestorOf(under_))
            under_ = widget;
        sink_(effectiveHint(under_));
        break;
    case QEvent::Leave:
        if (under_ && (under_ == widget || widget->isAncestorOf(under_))) {
            under_ = widget->isWindow() ? nullptr : widget->parentWidget();
            sink_(under_ ? effectiveHint(under_) : QString());
        }
        break;
    case QEvent::ToolTip:
        // Hints go to the status bar; only pop-up hints show as tips too.
        return !widget->property(popUpProperty).toBool() && !effectiveHint(widget).isEmpty();
    default:
        break;
    }
    return false;
}
