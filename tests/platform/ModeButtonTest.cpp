#include "platform/ModeButton.h"

#include <QSignalSpy>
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
    void SetUp() override
    {
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = new ModeButton(QStringLiteral("Mode %1").arg(i), &window);
            buttons[i]->setGeometry(8, 16 + 25 * static_cast<int>(i), 93, 21);
            group.add(buttons[i]);
            spies[i] = std::make_unique<QSignalSpy>(buttons[i], &ModeButton::switchedOn);
        }
        buttons[0]->setOn(true);
        spies[0]->clear();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::array<bool, 4> states() const
    {
        std::array<bool, 4> on{};
        for (size_t i = 0; i < buttons.size(); ++i)
            on[i] = buttons[i]->isOn();
        return on;
    }

    std::array<int, 4> switches() const
    {
        std::array<int, 4> counts{};
        for (size_t i = 0; i < spies.size(); ++i)
            counts[i] = static_cast<int>(spies[i]->count());
        return counts;
    }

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
    QObject::connect(buttons[3], &ModeButton::switchedOn, [&] { seen = states(); });
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_EQ(seen, (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(ModeButtonGroupTest, SpaceAndEnterOnTheFocusedButtonActLikeAClick)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        buttons[0]->setOn(true);
        for (auto& spy : spies)
            spy->clear();
        buttons[1]->setFocus();
        QTest::keyClick(buttons[1], key);
        EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, false})) << key;
        EXPECT_EQ(switches(), (std::array<int, 4>{0, 1, 0, 0})) << key;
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
    buttons[2]->setOn(false);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 1, 0, 0}));
}

// A restore may switch a group's buttons off one by one; none turns on.
TEST_F(ModeButtonGroupTest, SetOffFromCodeTurnsOnlyThatButtonOff)
{
    buttons[0]->setOn(false);
    EXPECT_EQ(states(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{0, 0, 0, 0}));

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(states(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(switches(), (std::array<int, 4>{1, 0, 0, 0}));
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
    startB->setOn(true);
    EXPECT_FALSE(startA->isOn());
    EXPECT_TRUE(destA->isOn());
    EXPECT_EQ(start.buttons().size(), 2u);
}

} // namespace
