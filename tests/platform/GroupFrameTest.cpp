#include "platform/widgets/GroupFrame.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// First row, from the top, where column x of the grab differs from the row
// above the frame; -1 when none does.
int firstLineAt(const QImage& image, int x)
{
    const QRgb background = image.pixel(x, 0);
    for (int y = 1; y < image.height(); ++y) {
        if (image.pixel(x, y) != background)
            return y;
    }
    return -1;
}

bool anyDarkPixel(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100)
                return true;
        }
    }
    return false;
}

// Both of the main window's groups: a title that fills the box's width and
// a short one. Their first buttons stand 16 pixels below the box's top.
TEST(GroupFrameTest, TheFrameStartsAtTheBoxWithTheTitleOnItsTopLineAndTheButtonsInside)
{
    for (const char* title : {" Starting Location ", "Destination"}) {
        QWidget window;
        window.resize(240, 140);
        auto* box = new GroupFrame(QString::fromLatin1(title), &window);
        box->setGeometry(8, 8, 109, 121);
        auto* button = new QPushButton(QStringLiteral("Single Location"), box);
        button->setGeometry(8, 16, 93, 21);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const QImage image = box->grab().toImage();
        const QRect titleArea = box->titleRect();
        const int top = firstLineAt(image, 3); // left of the title
        EXPECT_GT(top, titleArea.top()) << title;
        EXPECT_LT(top, titleArea.bottom()) << title;
        EXPECT_LT(top, button->y() - 2) << title;
        EXPECT_TRUE(anyDarkPixel(image, titleArea)) << title;
        // The line goes on after the title, where there is room, and down the
        // left side to the bottom.
        if (titleArea.right() < box->width() - 4) {
            EXPECT_NE(image.pixel(box->width() - 3, top), image.pixel(box->width() - 3, 0)) << title;
        }
        EXPECT_NE(image.pixel(0, box->height() - 3), image.pixel(3, box->height() - 6)) << title;
    }
}

} // namespace
