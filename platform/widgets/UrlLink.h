#pragma once
// A link label: blue, underlined text whose click hands its target to the
// desktop's URL handler (a "mailto:" target opens the user's mail program).
// Whether the handler managed to open it is not examined. Entering and
// leaving the label are signalled, so the window can change the cursor.
#include <QLabel>
#include <QString>

class UrlLink : public QLabel {
    Q_OBJECT
public:
    UrlLink(const QString& text, QString target, QWidget* parent);

Q_SIGNALS:
    void mouseEnter();
    void mouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString target_;
};
