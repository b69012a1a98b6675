/*
 * Checks hints attached to widgets and the router that reports the hint under the pointer. A
 * widget without a hint takes the nearest one up its parents, and HintRouter passes the result to
 * a callback as the pointer enters and leaves widgets. The fixture's callback stores the text in
 * shown, which the tests compare after moving the pointer or sending events. The router also keeps
 * tool tips from popping up on widgets that have a hint, be it their own or a parent's.
 */
#include "platform/widgets/HintRouter.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(HintTest, EffectiveHintIsTheNearestHintUpTheParents)
{
    QWidget window;
    setHint(&window, QStringLiteral("Orvanel - by Ashwick"));
    auto* panel = new QWidget(&window);
    setHint(panel, QStringLiteral("Orvanel - By Ashwick"));
    auto* label = new QLabel(QStringLiteral("Available Money"), panel);
    auto* button = new QPushButton(QStringLiteral("&Compute"), panel);
    setHint(button, QStringLiteral("Run the computation"));

    // hintOf looks at the widget alone, while effectiveHint climbs: the label has no hint, so the
    // panel's is used and the window's further up is not reached.
    EXPECT_EQ(hintOf(label), QString());
    EXPECT_EQ(effectiveHint(label), QStringLiteral("Orvanel - By Ashwick"));
    EXPECT_EQ(effectiveHint(button), QStringLiteral("Run the computation"));
    EXPECT_EQ(effectiveHint(&window), QStringLiteral("Orvanel - by Ashwick"));
    // The hint is kept apart from Qt's tool tip property, which Qt would pop up by itself.
    EXPECT_TRUE(button->toolTip().isEmpty());

    QWidget bare;
    EXPECT_EQ(effectiveHint(&bare), QString());
}

// Two windows of the program side by side: a main window with a hinted
// panel holding a label and a hinted button, and a second window with a
// hinted button.
class HintRouterTest : public testing::Test {
protected:
    void SetUp() override
    {
        main.setGeometry(0, 0, 300, 200);
        setHint(&main, QStringLiteral("main"));
        panel = new QWidget(&main);
        panel->setGeometry(0, 0, 300, 100);
        setHint(panel, QStringLiteral("panel"));
        label = new QLabel(QStringLiteral("Label"), panel);
        label->setGeometry(10, 10, 80, 20);
        button = new QPushButton(QStringLiteral("Go"), panel);
        button->setGeometry(100, 10, 80, 25);
        setHint(button, QStringLiteral("button"));

        other.setGeometry(400, 0, 200, 200);
        otherButton = new QPushButton(QStringLiteral("Other"), &other);
        otherButton->setGeometry(10, 10, 80, 25);
        setHint(otherButton, QStringLiteral("other button"));

        main.show();
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    }

    void moveOnto(QWidget* widget)
    {
        // The move leads to enter and leave events; processing events here makes sure the router
        // has seen them before the test looks at shown.
        QTest::mouseMove(widget, widget->rect().center());
        QApplication::processEvents();
    }

    QString shown;
    // The order of these members matters. Members are destroyed in reverse, so the router outlives
    // the windows it follows, and shown outlives the callback that writes to it.
    HintRouter router{[this](const QString& hint) { shown = hint; }};
    QWidget main;
    QWidget other;
    QWidget* panel = nullptr;
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    QPushButton* otherButton = nullptr;
};

TEST_F(HintRouterTest, FollowsThePointerAcrossNestedControlsAndWindows)
{
    moveOnto(button);
    EXPECT_EQ(shown, QStringLiteral("button"));
    moveOnto(label);
    EXPECT_EQ(shown, QStringLiteral("panel"));
    // The panel ends at y = 100, so (150, 150) lies on the main window itself.
    QTest::mouseMove(&main, QPoint(150, 150));
    QApplication::processEvents();
    EXPECT_EQ(shown, QStringLiteral("main"));
    moveOnto(button);
    EXPECT_EQ(shown, QStringLiteral("button"));
    moveOnto(otherButton);
    EXPECT_EQ(shown, QStringLiteral("other button"));
    // This point is beside the button, and the second window has no hint of its own, so the text
    // becomes empty instead of keeping the button's.
    QTest::mouseMove(&other, QPoint(150, 150));
    QApplication::processEvents();
    EXPECT_EQ(shown, QString());
}

// The pointer cannot be moved off every window through QTest, so the Leave
// events the window system gives then are sent directly.
TEST_F(HintRouterTest, LeavingEveryWindowEmptiesTheHint)
{
    moveOnto(button);
    ASSERT_EQ(shown, QStringLiteral("button"));
    QEvent leave(QEvent::Leave);
    // Leave events are sent from the inside out. After the button and the panel the pointer still
    // counts as inside the main window, so its hint shows until that window is left too.
    QApplication::sendEvent(button, &leave);
    QApplication::sendEvent(panel, &leave);
    EXPECT_EQ(shown, QStringLiteral("main"));
    QApplication::sendEvent(&main, &leave);
    EXPECT_EQ(shown, QString());
}

TEST_F(HintRouterTest, HintedControlsPopUpNoTip)
{
    const auto askForTip = [](QWidget* widget) {
        // A real tool tip is set on purpose, so that something would pop up if the event got
        // through. The window without a hint shows that it does get through there.
        widget->setToolTip(QStringLiteral("a tip"));
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &tip);
        return QToolTip::isVisible();
    };
    EXPECT_FALSE(askForTip(button));
    EXPECT_FALSE(askForTip(label));

    QWidget unhinted;
    unhinted.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&unhinted));
    EXPECT_TRUE(askForTip(&unhinted));
    // The tip would otherwise stay visible and could disturb a later check of
    // QToolTip::isVisible().
    QToolTip::hideText();
}

} // namespace
