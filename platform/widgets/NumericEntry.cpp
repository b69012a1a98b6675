#include "platform/widgets/NumericEntry.h"

#include "platform/base/Convert.h"
#include "platform/base/Encoding.h"

#include <QLineEdit>
#include <algorithm>

NumericEntry::NumericEntry(int maximum, int increment, QWidget* parent)
    : QAbstractSpinBox(parent)
    , maximum_(maximum)
    , increment_(increment)
{
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumericEntry::changed);
}

int NumericEntry::value() const
{
    return StrToIntDef(fromQt(lineEdit()->text()), 0);
}

void NumericEntry::setValue(long long value)
{
    const long long held = std::clamp<long long>(value, 0, maximum_);
    const QString text = QString::number(held);
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

QString NumericEntry::text() const
{
    return lineEdit()->text();
}

void NumericEntry::stepBy(int steps)
{
    setValue(static_cast<long long>(value()) + static_cast<long long>(steps) * increment_);
    selectAll();
}

// Only a sign and digits, and no number a signed 32-bit value cannot hold, so
// the text always shows the value the program reads. Every other such text
// is accepted as it stands, a lone sign or an empty entry included, so the
// spin box never corrects what the user left there; value() reads those as 0.
QValidator::State NumericEntry::validate(QString& input, int&) const
{
    qsizetype start = 0;
    const bool negative = !input.isEmpty() && input[0] == QLatin1Char('-');
    if (negative || (!input.isEmpty() && input[0] == QLatin1Char('+')))
        start = 1;
    long long magnitude = 0;
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    for (qsizetype i = start; i < input.size(); ++i) {
        if (input[i] < QLatin1Char('0') || input[i] > QLatin1Char('9'))
            return QValidator::Invalid;
        magnitude = magnitude * 10 + (input[i].unicode() - '0');
        if (magnitude > limit)
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled NumericEntry::stepEnabled() const
{
    const int current = value();
    StepEnabled enabled = StepNone;
    if (current < maximum_)
        enabled |= StepUpEnabled;
    if (current > 0)
        enabled |= StepDownEnabled;
    return enabled;
}
