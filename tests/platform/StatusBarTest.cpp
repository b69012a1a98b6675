/*
 * Checks StatusBar twice over, by the values it returns and by the labels it really lays out on
 * screen.
 */
#include "platform/widgets/StatusBar.h"
#include "tests/support/QtPrinters.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StatusBarTest, PanelsKeepTheirOrderTextsWidthsAndAlignments)
{
    StatusBar bar({{"Orvanel - by Ashwick", 250, Qt::AlignHCenter},
                   {"999999# Possible Trades", 130, Qt::AlignHCenter},
                   {"00:00:00:000", 70, Qt::AlignLeft}});
    // The panels need 250 + 130 + 70 = 450, so the bar has room for their full widths.
    bar.resize(600, 20);
    bar.show();
    // Labels get their final places and sizes only once the bar is shown, so their geometry is
    // read after this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    ASSERT_EQ(bar.panelCount(), 3);
    EXPECT_EQ(bar.text(1), "999999# Possible Trades");
    EXPECT_EQ(bar.width(0), 250);
    EXPECT_EQ(bar.width(2), 70);

    const auto labels = bar.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_LT(labels[0]->x(), labels[1]->x());
    EXPECT_LT(labels[1]->x(), labels[2]->x());
    EXPECT_EQ(labels[0]->width(), 250);
    EXPECT_TRUE(labels[0]->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(labels[2]->alignment() & Qt::AlignLeft);
}

TEST(StatusBarTest, TextAndWidthCanBeChanged)
{
    StatusBar bar({{"a", 250, Qt::AlignHCenter}, {"b", 130, Qt::AlignHCenter}});
    bar.setText(0, "L\xFC" "beck Border Station");
    // Set before the bar is shown; the label must take this width and not the 250 it was built
    // with.
    bar.setWidth(0, 438);
    bar.resize(700, 20);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(bar.text(0), "L\xFC" "beck Border Station");
    EXPECT_EQ(bar.width(0), 438);
    EXPECT_EQ(bar.findChildren<QLabel*>()[0]->width(), 438);
}

} // namespace
