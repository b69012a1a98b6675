#pragma once
// Labels and buttons at the fixed places a window's layout gives them, each
// with its object name: the name the window's code knows it by, which is
// how a test or a debugger names the control.
#include <QAnyStringView>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A label whose top left corner is at position, sized to its text.
QLabel* placedLabel(QWidget* parent, QAnyStringView name, const QString& text, QPoint position);
// A label of a fixed size: a longer text is cut at its edge.
QLabel* placedLabel(QWidget* parent, QAnyStringView name, const QString& text, QRect geometry);
QPushButton* placedButton(QWidget* parent, QAnyStringView name, const QString& caption, QRect geometry);
