#pragma once
// A whole-number entry with up and down buttons. Only digits and a sign can
// be typed, and a keystroke or paste that would leave the signed 32-bit range
// is refused; the buttons and arrow keys step by the increment within 0 and
// the maximum; a text that is not a whole number, an empty one included,
// reads as 0. changed fires at every change of the text, typed or set from
// code.
#include <QAbstractSpinBox>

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

private:
    int maximum_;
    int increment_;
};
