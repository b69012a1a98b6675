#include "platform/widgets/PlacedControls.h"

#include <QLabel>
#include <QPushButton>

QLabel* placedLabel(QWidget* parent, const QString& text, QPoint position)
{
    auto* label = new QLabel(text, parent);
    label->move(position);
    label->adjustSize();
    return label;
}

QLabel* placedLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QPushButton* placedButton(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    return button;
}
