/*
 * Drives a group of mode buttons by mouse, keyboard and code, and checks that at most one is on
 * and that switchedOn fires once for each button that goes from off to on. The fixture builds four
 * buttons in a shown window and puts a signal spy on each; tests act on them and compare the
 * states and signal counts of all four at once. A derived fixture sets a line edit on each side of
 * the group to follow Tab and the arrow keys. Two further tests read the painted look in each
 * style and check that groups do not affect one another.
 */
#include "platform/widgets/ModeButton.h"

#include "tests/support/ButtonLook.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <array>
#include <memory>

namespace {

// Four buttons in one group on a shown window, the first on, as the
// program's groups start.
class ModeButtonGroupTest : public testing::Test {
protected:
    // Turning on the first button fires its signal, so its spy is cleared afterwards and every
    // test starts with all counts at zero. The other spies have seen nothing yet.
    void SetUp() override
    {
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = new ModeButton(QStringLiteral("Mode %1").arg(i), &window);
            // The rows are 25 pixels apart and a button is 21 high, so the tops are at 16, 41, 66
            // and 91 and no click can hit two buttons.
            buttons[i]->setGeometry(8, 16 + 25 * static_cast<int>(i), 93, 21);
            group.add(buttons[i]);
            spies[i] = std::make_unique<QSignalSpy>(buttons[i], &ModeButton::switchedOn);
        }
        buttons[0]->setOn(true);
        spies[0]->clear();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Returns all four states together, so that a comparison also catches a button that changed
    // when it should not have.
    std::array<bool, 4> states() const
    {
        std::array<bool, 4> on{};
        for (size_t i = 0; i < buttons.size(); ++i)
            on[i] = buttons[i]->isOn();
        return on;
    }

    // Gives the number of switchedOn signals each button has sent since its spy was last cleared.
    std::array<int, 4> switches() const
    {
        std::array<int, 4> counts{};
        for (size_t i = 0; i < spies.size(); ++i)
            counts[i] = static_cast<int>(spies[i]->count());
        return counts;
    }

    // The window is the parent of the buttons and deletes them. As it is declared first it is
    // destroyed last, so the spies and the group go while the buttons still exist.
    QWidget window;
    ModeButtonGroup group;
    std::array<ModeButton*, 4> buttons{};
    std::array<std::unique_ptr<QSignalSpy>, 4> spies;
};

TEST_F(ModeButtonGroupTest, ClickOnAnOffButtonTurnsItAloneOnAndSwitchesOnce)
{
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(ModeButtonGroupTest, ClickOnTheButtonAlreadyOnChangesNothing)
{
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(states(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(ModeButtonGroupTest, HandlerSeesTheOtherButtonsAlreadyOff)
{
    std::array<bool, 4> seen{};
    // The handler runs inside the click, so it records the states at the moment of the signal.
    // Were the old button turned off only after the signal, seen would hold two true values.
    QObject::connect(buttons[3], &ModeButton::switchedOn, [&] { seen = states(); });
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_EQ(seen, (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(ModeButtonGroupTest, SpaceAndEnterOnTheFocusedButtonActLikeAClick)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Each pass must start from button 0. From the second pass on, this call really switches,
        // as button 1 is still on from the pass before, so the spies are cleared after it and not
        // before.
        buttons[0]->setOn(true);
        for (auto& spy : spies)
            spy->clear();
        buttons[1]->setFocus();
        QTest::keyClick(buttons[1], key);
        EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, false})) << key;
        EXPECT_EQ(switches(), (std::array<int, 4>{0, 1, 0, 0})) << key;
        // The same key again on a button that is now on must neither turn it off nor fire a second
        // signal.
        QTest::keyClick(buttons[1], key);
        EXPECT_EQ(switches(), (std::array<int, 4>{0, 1, 0, 0})) << "again " << key;
    }
}

TEST_F(ModeButtonGroupTest, SetOnFromCodeActsLikeAClickOnlyWhenTheButtonWasOff)
{
    buttons[1]->setOn(true);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 1, 0, 0}));

    buttons[1]->setOn(true);
    // Turning off a button that is already off must not disturb the one that is on.
    buttons[2]->setOn(false);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 1, 0, 0}));
}

// A restore may switch a group's buttons off one by one; none turns on.
TEST_F(ModeButtonGroupTest, SetOffFromCodeTurnsOnlyThatButtonOff)
{
    // This leaves the group with no button on, which only code can bring about here; a click on
    // the button that is on keeps it on. Turning off sends no switchedOn.
    buttons[0]->setOn(false);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 0, 0, 0}));

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(states(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{1, 0, 0, 0}));
}

// The group between two entries, in the window's Tab order.
class ModeButtonKeyboardTest : public ModeButtonGroupTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates the buttons, so it has to run before they can be given a place in
        // the Tab order.
        ModeButtonGroupTest::SetUp();
        // The line edits are created before the buttons, so the order starts as before, after, 0,
        // 1, 2, 3. The first call moves button 0 behind before, and the second moves after behind
        // button 3, which gives before, 0, 1, 2, 3, after.
        QWidget::setTabOrder(before, buttons[0]);
        QWidget::setTabOrder(buttons[3], after);
        window.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and press would have no
        // widget to send its key to.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whichever widget has the focus at this moment, so successive presses
        // follow the focus as it moves.
        QTest::keyClick(focus(), key, modifiers);
    }

    QLineEdit* before = new QLineEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
};

TEST_F(ModeButtonKeyboardTest, TabStopsOnceInTheGroupAtTheButtonThatIsOn)
{
    // Button 2 is neither first nor last, so reaching it from both sides shows that Tab goes to
    // the button that is on and not merely to the nearest one.
    buttons[2]->setOn(true);
    before->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), buttons[2]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), after);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), buttons[2]);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), before);
}

TEST_F(ModeButtonKeyboardTest, WithNoneOnTabFocusesTheFirstButtonLeftOffAndSpaceTurnsItOn)
{
    buttons[0]->setOn(false);
    after->setFocus();
    // Coming in backwards, the nearest button would be 3, yet the focus must land on button 0.
    // Focus by Tab alone turns nothing on.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), buttons[0]);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, false, false, false}));

    press(Qt::Key_Space);
    EXPECT_EQ(states(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(ModeButtonKeyboardTest, ArrowsMoveRoundTheGroupAndTurnTheButtonReachedOn)
{
    struct Step { Qt::Key key; size_t reached; };
    // From button 0, Down and Right go forward to 1 and 2, and Up and Left go back to 1 and 0. The
    // last two steps cross the ends: Up from 0 gives 3, and Down from 3 gives 0.
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1}, {Qt::Key_Left, 0},
                          {Qt::Key_Up, 3},   {Qt::Key_Down, 0}};
    buttons[0]->setFocus();
    // The spies are not cleared between steps, so the expected counts add up as well; after the
    // six steps they are 2, 2, 1 and 1.
    std::array<int, 4> expectedSwitches{};
    for (const Step& step : steps) {
        press(step.key);
        std::array<bool, 4> expectedStates{};
        expectedStates[step.reached] = true;
        ++expectedSwitches[step.reached];
        EXPECT_EQ(focus(), buttons[step.reached]) << step.key;
        EXPECT_EQ(states(), expectedStates) << step.key;
        EXPECT_EQ(switches(), expectedSwitches) << step.key;
    }
    // Tab then leaves the group from the button the arrows turned on.
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), after);
}

TEST_F(ModeButtonKeyboardTest, ArrowsPassOverAButtonThatCannotBeUsed)
{
    buttons[1]->setEnabled(false);
    buttons[0]->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focus(), buttons[2]);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, false, true, false}));
}

// Read from the pixels, in every style the program can run under: the
// button that is on is sunken and its face plainly darker than one that is off.
TEST_F(ModeButtonGroupTest, TheButtonThatIsOnLooksPressedInInEveryStyle)
{
    for (const QString& name : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        // Button 0 is on and button 1 is off since SetUp, so these two give both looks. Both get
        // the style's own palette, which keeps the comparison free of the desktop's colours.
        for (ModeButton* button : {buttons[0], buttons[1]}) {
            button->setStyle(style.get());
            button->setPalette(style->standardPalette());
        }
        const ButtonLook on = lookOf(*buttons[0]);
        const ButtonLook off = lookOf(*buttons[1]);
        EXPECT_TRUE(on.sunken()) << name.toStdString() << " edges " << on.top << " " << on.bottom << " "
                                 << on.left << " " << on.right;
        // The face must be darker by at least 30: if the button that is off measures 240, the one
        // that is on may measure 210 at most.
        EXPECT_LE(on.face + 30, off.face) << name.toStdString();
        // setStyle does not take ownership. The buttons must let go of the style here, before the
        // unique_ptr destroys it at the end of the pass.
        for (ModeButton* button : {buttons[0], buttons[1]})
            button->setStyle(nullptr);
    }
}

TEST(ModeButtonTest, GroupsAreIndependent)
{
    QWidget window;
    ModeButtonGroup start;
    ModeButtonGroup dest;
    auto* startA = new ModeButton(QStringLiteral("A"), &window);
    auto* startB = new ModeButton(QStringLiteral("B"), &window);
    auto* destA = new ModeButton(QStringLiteral("A"), &window);
    start.add(startA);
    start.add(startB);
    dest.add(destA);
    startA->setOn(true);
    destA->setOn(true);
    // Turning on B must turn off A of the same group only. All three buttons share one parent
    // window, so it is the group and not the parent that decides.
    startB->setOn(true);
    EXPECT_FALSE(startA->isOn());
    EXPECT_TRUE(destA->isOn());
    EXPECT_EQ(start.buttons().size(), 2u);
}

} // namespace
