#include "platform/widgets/NumericEntry.h"

#include "platform/base/Convert.h"
#include "platform/base/Encoding.h"

#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <algorithm>

namespace {

// How far in from each edge of the image the first drawn pixel lies.
QMargins blankMargins(const QImage& image)
{
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0)
        return {};
    return {left, top, image.width() - 1 - right, image.height() - 1 - bottom};
}

} // namespace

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

// A step is offered whenever it changes the value, so from a typed value
// past either bound both steps bring it back to that bound.
QAbstractSpinBox::StepEnabled NumericEntry::stepEnabled() const
{
    const int current = value();
    StepEnabled enabled = StepNone;
    if (current != maximum_)
        enabled |= StepUpEnabled;
    if (current != 0)
        enabled |= StepDownEnabled;
    return enabled;
}

// Some styles (Fusion among them) draw a spin box's frame a pixel inside its
// top and bottom edges, so the entry would look two pixels shorter than the
// line edits and combo boxes laid out at its height beside it. The style is
// asked to draw over a rectangle grown by the blank it leaves, so the frame
// lies on the entry's own edges; the parts of the control keep the places
// the style gives them for the entry's rectangle, so the edit field and the
// buttons stay where they respond.
void NumericEntry::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    if (!styleBlank_)
        styleBlank_ = blankLeftByStyle(option);
    option.rect = option.rect.marginsAdded(*styleBlank_);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

QMargins NumericEntry::blankLeftByStyle(const QStyleOptionSpinBox& option) const
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style()->drawComplexControl(QStyle::CC_SpinBox, &option, &painter, this);
    painter.end();
    return blankMargins(image);
}

void NumericEntry::resizeEvent(QResizeEvent* event)
{
    styleBlank_.reset();
    QAbstractSpinBox::resizeEvent(event);
}

void NumericEntry::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        styleBlank_.reset();
    QAbstractSpinBox::changeEvent(event);
}
