#pragma once
// Labels and buttons at the fixed places a window's layout gives them.
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A label whose top left corner is at position, sized to its text.
QLabel* placedLabel(QWidget* parent, const QString& text, QPoint position);
// A label of a fixed size: a longer text is cut at its edge.
QLabel* placedLabel(QWidget* parent, const QString& text, QRect geometry);
QPushButton* placedButton(QWidget* parent, const QString& caption, QRect geometry);
