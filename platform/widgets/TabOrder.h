#pragma once
// The Tab order of a window's controls in one call, as Qt 6.6 gives it with
// QWidget::setTabOrder(std::initializer_list<QWidget*>); Qt 6.4 has only the
// pairwise form.
#include <initializer_list>

class QWidget;

// Tab moves from each control to the next one in the list. Inside a widget's
// member functions, QWidget::setTabOrder hides this name: call ::setTabOrder.
void setTabOrder(std::initializer_list<QWidget*> widgets);
