/*
 * Links each widget to the one before it; fewer than two widgets link nothing.
 */
#include "platform/widgets/TabOrder.h"

#include <QWidget>

void setTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
