/*
 * Creates child widgets at fixed coordinates inside the parent, which owns them; passing a QPoint
 * or a QRect picks the label overload.
 */
#include "platform/widgets/PlacedControls.h"

#include <QLabel>
#include <QPushButton>

QLabel* placedLabel(QWidget* parent, QAnyStringView name, const QString& text, QPoint position)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(position);
    // The size comes from the present text; a later setText() does not resize the label by itself.
    label->adjustSize();
    return label;
}

QLabel* placedLabel(QWidget* parent, QAnyStringView name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QPushButton* placedButton(QWidget* parent, QAnyStringView name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}
