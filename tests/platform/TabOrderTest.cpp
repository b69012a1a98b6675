#include "platform/widgets/TabOrder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <array>

namespace {

// Five entries made in one order and put in another: Tab follows the list
// from its first entry to its last, Shift+Tab goes back the same way. In
// this order the chain Qt starts with would not pass, were the first or the
// last pair left out.
TEST(TabOrder, TabFollowsTheListBothWays)
{
    QWidget window;
    std::array<QLineEdit*, 5> entries{};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i] = new QLineEdit(&window);
        entries[i]->setObjectName(QStringLiteral("entry%1").arg(i));
        entries[i]->setGeometry(8, 8 + 25 * static_cast<int>(i), 120, 21);
    }
    const std::array<QWidget*, 4> order = {entries[2], entries[0], entries[4], entries[1]};
    setTabOrder({order[0], order[1], order[2], order[3]});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    order[0]->setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    for (size_t i = order.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << i;
    }
}

} // namespace
