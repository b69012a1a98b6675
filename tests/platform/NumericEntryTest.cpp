/*
 * Exercises a whole-number entry through real key presses, pastes and clicks on its step buttons,
 * and checks its text, its value and its changed signal. Two sets of limits matter throughout:
 * typed or pasted text may be any number that fits 32 bits, while setValue and steps keep to the
 * range from 0 to the maximum. The fixture shows and focuses one entry with a step of 100 and then
 * starts counting signals. A last test paints the entry next to other controls and compares the
 * rows they fill.
 */
#include "platform/widgets/NumericEntry.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// Well below the 32-bit limit of 2147483647, so tests can type a number that is past this maximum
// and still accepted.
constexpr int maximum = 999999999;

class NumericEntryTest : public testing::Test {
protected:
    // The spy is made last, so that nothing sent while the entry is shown and focused is counted.
    void SetUp() override
    {
        entry.resize(85, 21);
        entry.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&entry));
        entry.setFocus();
        spy = std::make_unique<QSignalSpy>(&entry, &NumericEntry::changed);
    }

    // Replaces the whole text the way a user does: select all, then type.
    void type(const char* keys)
    {
        entry.selectAll();
        // An empty string gives keyClicks nothing to press, so the selected text is removed with
        // Delete instead.
        if (*keys)
            QTest::keyClicks(&entry, keys);
        else
            QTest::keyClick(&entry, Qt::Key_Delete);
    }

    // Asks the style where it puts the arrow in a spin box of the entry's size and clicks the
    // centre of that area. This way the click finds the button in any style, without fixed
    // coordinates.
    void clickArrow(QStyle::SubControl arrow)
    {
        QStyleOptionSpinBox option;
        option.initFrom(&entry);
        option.subControls = QStyle::SC_All;
        // Both directions are marked as possible whatever the value is, so a click can also be
        // tried on an entry that stands at a bound.
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect rect = entry.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &entry);
        QTest::mouseClick(&entry, Qt::LeftButton, {}, rect.center());
    }

    NumericEntry entry{maximum, 100};
    std::unique_ptr<QSignalSpy> spy;
};

// The first and the last row in which the control draws anything, painted
// without a background so that only the control's own pixels count.
std::pair<int, int> drawnRows(QWidget& control)
{
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the flag that draws the window background, so pixels the
    // control does not paint keep an alpha of 0.
    control.render(&image, {}, {}, QWidget::DrawChildren);
    // Both results stay -1 if the control paints nothing at all.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                if (first < 0)
                    first = y;
                last = y;
                // One painted pixel is enough to count the row, so the rest of it need not be
                // scanned.
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(NumericEntryTest, StartsAtZero)
{
    EXPECT_EQ(entry.text(), QStringLiteral("0"));
    EXPECT_EQ(entry.value(), 0);
}

TEST_F(NumericEntryTest, OnlyDigitsAndALeadingSignCanBeTyped)
{
    struct Case { const char* keys; const char* shown; int value; };
    // Each key is judged on its own against the text so far. In "4-2" the sign comes too late and
    // is dropped, leaving 42. In "2147483648" the last 8 would pass the 32-bit limit, so the text
    // stays at 214748364. Leading zeros do not count against a number, as its value is judged and
    // not its length. Text without digits, such as "-", has the value 0.
    const Case cases[] = {
        {"5000", "5000", 5000},
        {"12a3", "123", 123},
        {"-", "-", 0},
        {"+7", "+7", 7},
        {"-5", "-5", -5},
        {"4-2", "42", 42},
        {" 9", "9", 9},
        {"$1F", "1", 1},
        {"", "", 0},
        // Typed values count as typed, past the maximum too, up to the
        // limits of 32 bits; a keystroke beyond them is refused.
        {"1500000000", "1500000000", 1500000000},
        {"2147483647", "2147483647", 2147483647},
        {"2147483648", "214748364", 214748364},
        {"99999999999", "999999999", 999999999},
        {"-2147483648", "-2147483648", INT32_MIN},
        {"-2147483649", "-214748364", -214748364},
        {"000002147483647", "000002147483647", 2147483647},
    };
    for (const Case& c : cases) {
        type(c.keys);
        EXPECT_EQ(entry.text(), QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_EQ(entry.value(), c.value) << c.keys;
    }
}

TEST_F(NumericEntryTest, APasteBeyond32BitsIsRefusedAndTheTextStays)
{
    type("2147483647");
    // Typing has already sent signals, so the count is kept here and only compared later.
    const int changes = spy->count();
    // Unlike typing, where the digits that fit are kept, a paste is taken whole or not at all. The
    // selected text must survive the refusal as well.
    for (const char* pasted : {"2147483648", "123456789012", "-9999999999"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        entry.selectAll();
        QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(entry.text(), QStringLiteral("2147483647")) << pasted;
    }
    EXPECT_EQ(spy->count(), changes);
    // This number differs from the text in the entry, so the accepted paste also proves that the
    // refusals above were not just a shortcut that failed to arrive.
    QApplication::clipboard()->setText(QStringLiteral("2147483646"));
    entry.selectAll();
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry.value(), 2147483646);
}

TEST_F(NumericEntryTest, AnEmptiedEntryStaysEmptyOnEnterAndWhenFocusLeaves)
{
    type("");
    // Enter and the loss of focus are the moments at which a spin box normally corrects unfinished
    // text, so both are tried on the empty entry.
    QTest::keyClick(&entry, Qt::Key_Return);
    entry.clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(entry.text(), QString());
    EXPECT_EQ(entry.value(), 0);
}

TEST_F(NumericEntryTest, ChangedFiresAtEveryTextChangeTypedOrFromCode)
{
    type("12");
    // The first key replaces the selected "0" with "1" and the second makes it "12", hence two
    // signals. Setting a value whose text is already shown sends none.
    EXPECT_EQ(spy->count(), 2);
    entry.setValue(5000);
    EXPECT_EQ(spy->count(), 3);
    entry.setValue(5000);
    EXPECT_EQ(spy->count(), 3);
}

TEST_F(NumericEntryTest, SetValueIsHeldWithinZeroAndTheMaximum)
{
    struct Case { long long value; const char* shown; };
    // 5000000000 does not fit 32 bits, so it must be held to the maximum before it is narrowed to
    // an int.
    const Case cases[] = {{50, "50"}, {-3, "0"}, {5000000000LL, "999999999"}, {maximum, "999999999"}};
    for (const Case& c : cases) {
        entry.setValue(c.value);
        EXPECT_EQ(entry.text(), QString::fromLatin1(c.shown)) << c.value;
    }
}

TEST_F(NumericEntryTest, ArrowKeysStepByTheIncrementWithinTheBounds)
{
    struct Case { const char* start; Qt::Key key; const char* shown; };
    // The sum is held within the bounds after the step: 50 - 100 gives 0, and 999999950 + 100
    // gives 999999999. Empty text and a lone sign step from 0, and -500 + 100 is still below 0, so
    // 0 is shown.
    const Case cases[] = {
        {"250", Qt::Key_Up, "350"},
        {"250", Qt::Key_Down, "150"},
        {"50", Qt::Key_Down, "0"},
        {"0", Qt::Key_Down, "0"},
        {"999999950", Qt::Key_Up, "999999999"},
        {"1500000000", Qt::Key_Down, "999999999"},
        {"", Qt::Key_Up, "100"},
        {"-", Qt::Key_Up, "100"},
        {"-500", Qt::Key_Up, "0"},
    };
    for (const Case& c : cases) {
        type(c.start);
        QTest::keyClick(&entry, c.key);
        EXPECT_EQ(entry.text(), QString::fromLatin1(c.shown)) << c.start << " " << c.key;
    }
}

TEST_F(NumericEntryTest, UpAndDownButtonsStep)
{
    entry.setValue(1000);
    clickArrow(QStyle::SC_SpinBoxUp);
    EXPECT_EQ(entry.value(), 1100);
    clickArrow(QStyle::SC_SpinBoxDown);
    clickArrow(QStyle::SC_SpinBoxDown);
    EXPECT_EQ(entry.value(), 900);
}

// A value typed past either bound is brought back to that bound by a step
// either way, by the arrow keys as by the buttons.
TEST_F(NumericEntryTest, AStepFromATypedValuePastABoundGivesThatBound)
{
    struct Case { const char* start; int direction; const char* shown; };
    // The extreme starts also guard the arithmetic: 2147483647 + 100 and -2147483648 - 100 do not
    // fit an int. The row from 999999999 down to 999999899 shows that a value exactly on the bound
    // still steps normally.
    const Case cases[] = {
        {"2147483647", +1, "999999999"},
        {"2147483647", -1, "999999999"},
        {"1000000000", +1, "999999999"},
        {"999999999", +1, "999999999"},
        {"999999999", -1, "999999899"},
        {"-2147483648", -1, "0"},
        {"-2147483648", +1, "0"},
        {"-50", -1, "0"},
    };
    for (const Case& c : cases) {
        type(c.start);
        QTest::keyClick(&entry, c.direction > 0 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(entry.text(), QString::fromLatin1(c.shown)) << "key from " << c.start << " " << c.direction;
        // The key press above has changed the text, so the start value is typed again before the
        // button is tried.
        type(c.start);
        clickArrow(c.direction > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        EXPECT_EQ(entry.text(), QString::fromLatin1(c.shown)) << "button from " << c.start << " " << c.direction;
    }
}

// Beside a line edit and a combo box of the same height, the entry's frame
// reaches its top and bottom edges as theirs do, whatever the style.
TEST(NumericEntryLookTest, FillsItsHeightAsALineEditAndAComboBoxDoInEveryStyle)
{
    QWidget window;
    window.resize(300, 40);
    auto* entry = new NumericEntry(maximum, 100, &window);
    auto* edit = new QLineEdit(&window);
    auto* combo = new QComboBox(&window);
    // The three controls have the same top and height and stand side by side without overlap.
    entry->setGeometry(0, 8, 85, 21);
    edit->setGeometry(90, 8, 85, 21);
    combo->setGeometry(180, 8, 85, 21);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QString& name : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        for (QWidget* control : std::initializer_list<QWidget*>{entry, edit, combo})
            control->setStyle(style.get());
        // Rows are counted from the control's own top, so a height of 21 is filled when drawing
        // runs from row 0 to row 20.
        const std::pair<int, int> full{0, 20};
        EXPECT_EQ(drawnRows(*edit), full) << name.toStdString() << " line edit";
        EXPECT_EQ(drawnRows(*combo), full) << name.toStdString() << " combo box";
        EXPECT_EQ(drawnRows(*entry), full) << name.toStdString() << " entry";
        // The controls must drop the style before the unique_ptr deletes it, since setStyle leaves
        // ownership with the caller.
        for (QWidget* control : std::initializer_list<QWidget*>{entry, edit, combo})
            control->setStyle(nullptr);
    }
}

} // namespace
