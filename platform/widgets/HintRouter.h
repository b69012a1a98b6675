#pragma once
// Writes the hint of the control under the mouse pointer (or of its nearest
// enclosing control that has one) wherever the sink wants it: the main
// window's status panel 0. Empty while the pointer is over none of the
// program's windows. Hints pop up as tips only on the few controls given
// theirs by setPopUpHint.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

void setHint(QWidget* widget, const QString& hint);
// A hint that also pops up as a tip over widget (and still reaches the sink).
void setPopUpHint(QWidget* widget, const QString& hint);
QString hintOf(const QWidget* widget); // own hint only
// The hint shown for widget: its own, or its nearest ancestor's.
QString effectiveHint(const QWidget* widget);

class HintRouter : public QObject {
    Q_OBJECT
public:
    // Installs itself as an application-wide event filter.
    explicit HintRouter(std::function<void(const QString&)> sink, QObject* parent = nullptr);
    ~HintRouter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> sink_;
    QPointer<QWidget> under_; // the innermost widget under the pointer
};
