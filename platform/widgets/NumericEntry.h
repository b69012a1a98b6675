#pragma once
// A whole-number entry with up and down buttons. Only digits and a sign can
// be typed, and a keystroke or paste that would leave the signed 32-bit range
// is refused; the buttons and arrow keys step by the increment within 0 and
// the maximum, and from a typed value past either bound go to that bound; a
// text that is not a whole number, an empty one included, reads as 0.
// changed fires at every change of the text, typed or set from code. Its
// frame fills its rectangle in every style, as a line edit's does.
#include <QAbstractSpinBox>
#include <QMargins>
#include <optional>

class QStyleOptionSpinBox;

class NumericEntry : public QAbstractSpinBox {
    Q_OBJECT
public:
    NumericEntry(int maximum, int increment, QWidget* parent = nullptr);
    int value() const;
    // Held within 0 and the maximum, without a message.
    void setValue(long long value);
    QString text() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The blank the style leaves around the control it draws for the
    // entry's present size; found at the first paint after a resize or a
    // change of style.
    QMargins blankLeftByStyle(const QStyleOptionSpinBox& option) const;

    int maximum_;
    int increment_;
    std::optional<QMargins> styleBlank_;
};
