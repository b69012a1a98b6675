/*
 * Checks how a window's place travels through the settings: writePlacement stores state and normal
 * rectangle as text keys, and restorePlacement applies them to another window before it is shown.
 * A place that cannot be used must leave the window untouched, while one off the screens keeps its
 * size and is moved. The last tests cover centerOnScreen, which places the frame and never changes
 * the size.
 */
#include "platform/widgets/WindowPlacement.h"

#include "platform/base/IniFile.h"
#include "tests/support/QtPrinters.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The fallback is a text that no test expects, so an absent key cannot pass for an empty or zero
// value.
std::string key(const IniFile& ini, const char* name)
{
    return ini.readString("Miscellaneous", name, "<missing>");
}

TEST(WindowPlacementTest, WritesEveryKeyOfANormalWindow)
{
    QWidget window;
    window.setGeometry(100, 120, 400, 300);
    IniFile ini = openSettingsFile();
    writePlacement(ini, "Miscellaneous", window, false);
    EXPECT_EQ(key(ini, "FormVersion"), "0");
    EXPECT_EQ(key(ini, "Flags"), "0");
    EXPECT_EQ(key(ini, "ShowCmd"), "1");
    EXPECT_EQ(key(ini, "PixelsPerInch"), "96");
    EXPECT_EQ(key(ini, "MinMaxPos"), "-1,-1,-1,-1");
    // The four numbers are edges, not a size: left, top, left + width and top + height, so 100 +
    // 400 = 500 and 120 + 300 = 420. QRect::right() would give 499, one less.
    EXPECT_EQ(key(ini, "NormPos"), "100,120,500,420");
    EXPECT_EQ(key(ini, "Visible"), "0");

    writePlacement(ini, "Miscellaneous", window, true);
    EXPECT_EQ(key(ini, "Visible"), "1");
}

TEST(WindowPlacementTest, ShowCmdTellsMinimizedAndMaximized)
{
    QWidget window;
    window.setGeometry(100, 120, 400, 300);
    IniFile ini = openSettingsFile();
    // The window is never shown here; setWindowState on a hidden window just records the state
    // that ShowCmd is derived from.
    window.setWindowState(Qt::WindowMinimized);
    writePlacement(ini, "Miscellaneous", window, false);
    EXPECT_EQ(key(ini, "ShowCmd"), "2");
    window.setWindowState(Qt::WindowMaximized);
    writePlacement(ini, "Miscellaneous", window, false);
    EXPECT_EQ(key(ini, "ShowCmd"), "3");
}

TEST(WindowPlacementTest, AWindowReopensWhereAndAsLargeAsItWas)
{
    IniFile ini = openSettingsFile();
    {
        QWidget closed;
        closed.setGeometry(150, 90, 320, 240);
        closed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&closed));
        writePlacement(ini, "Miscellaneous", closed, false);
    }
    QWidget reopened;
    // Starts from a different rectangle, so the match below can only come from the stored keys.
    reopened.setGeometry(10, 10, 100, 100);
    ASSERT_TRUE(restorePlacement(ini, "Miscellaneous", reopened));
    reopened.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reopened));
    EXPECT_EQ(reopened.geometry(), QRect(150, 90, 320, 240));
    EXPECT_FALSE(reopened.isMaximized());
}

TEST(WindowPlacementTest, AMaximizedWindowReopensMaximizedWithItsNormalPlace)
{
    IniFile ini = openSettingsFile();
    {
        QWidget closed;
        closed.setGeometry(150, 90, 320, 240);
        closed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&closed));
        closed.showMaximized();
        // Lets pending window events arrive before the state is written. NormPos must still hold
        // the place from before maximizing, or the window would have nothing to return to.
        QApplication::processEvents();
        writePlacement(ini, "Miscellaneous", closed, false);
    }
    EXPECT_EQ(key(ini, "ShowCmd"), "3");
    EXPECT_EQ(key(ini, "NormPos"), "150,90,470,330");

    QWidget reopened;
    ASSERT_TRUE(restorePlacement(ini, "Miscellaneous", reopened));
    reopened.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reopened));
    EXPECT_TRUE(reopened.isMaximized());
    // Leaving the maximized state shows whether the normal rectangle was restored along with it.
    reopened.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(reopened.geometry(), QRect(150, 90, 320, 240));
}

// A place stored at another pixel density would open at the wrong size, so
// it is ignored as a malformed one is.
TEST(WindowPlacementTest, MalformedPlacementsAndOnesFromAnotherPixelDensityAreIgnoredSilently)
{
    struct Case { const char* ppi; const char* normPos; };
    // The first ten rows spoil the rectangle: wrong count or text, right edge left of or equal to
    // the left edge, a size beyond what a widget can have, a width of 4294967295 that overflows 32
    // bits, and a number that does not fit an int. The last three have a good rectangle but a
    // density that is not 96.
    const Case cases[] = {
        {"96", "a,b"},
        {"96", "1,2,3"},
        {"96", "1,2,3,4,5"},
        {"96", "1,2,3,"},
        {"96", "10,10,5,5"},
        {"96", "10,10,10,50"},
        {"96", "0,0,2000000000,2000000000"},
        {"96", "-2147483648,0,2147483647,10"},
        {"96", "99999999999,0,1,1"},
        {"96", ""},
        {"x", "150,90,470,330"},
        {"", "150,90,470,330"},
        {"120", "150,90,470,330"},
    };
    for (const Case& c : cases) {
        IniFile ini = openSettingsFile();
        ini.write("Miscellaneous", "PixelsPerInch", c.ppi);
        ini.write("Miscellaneous", "NormPos", c.normPos);
        // A valid maximized state is stored on purpose: were it applied before the place is
        // checked, isMaximized would show it.
        ini.write("Miscellaneous", "ShowCmd", "3");
        QWidget window;
        window.setGeometry(10, 20, 100, 80);
        EXPECT_FALSE(restorePlacement(ini, "Miscellaneous", window)) << c.ppi << " " << c.normPos;
        EXPECT_EQ(window.geometry(), QRect(10, 20, 100, 80)) << c.normPos;
        EXPECT_FALSE(window.isMaximized()) << c.normPos;
    }
}

TEST(WindowPlacementTest, AGarbageShowStateOpensNormal)
{
    IniFile ini = openSettingsFile();
    ini.write("Miscellaneous", "PixelsPerInch", "96");
    ini.write("Miscellaneous", "NormPos", "150,90,470,330");
    // An unreadable state costs only the state; the rectangle beside it is still used.
    ini.write("Miscellaneous", "ShowCmd", "maximized");
    QWidget window;
    ASSERT_TRUE(restorePlacement(ini, "Miscellaneous", window));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(window.geometry(), QRect(150, 90, 320, 240));
}

TEST(WindowPlacementTest, APlaceOffEveryScreenKeepsTheSizeButOpensCentred)
{
    IniFile ini = openSettingsFile();
    ini.write("Miscellaneous", "PixelsPerInch", "96");
    // The size comes from the edges, 5320 - 5000 by 5240 - 5000, and survives although the
    // position is dropped.
    ini.write("Miscellaneous", "NormPos", "5000,5000,5320,5240");
    QWidget window;
    ASSERT_TRUE(restorePlacement(ini, "Miscellaneous", window));
    EXPECT_EQ(window.size(), QSize(320, 240));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.geometry()));
}

TEST(WindowPlacementTest, CenterOnScreenKeepsTheSize)
{
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    centerOnScreen(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.size(), QSize(200, 100));
    // One pixel is allowed because an odd amount of free space cannot be halved evenly.
    EXPECT_LE(std::abs(window.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.geometry().center().y() - screen.center().y()), 1);
}

TEST(WindowPlacementTest, CenterOnScreenCentresTheFrameOfAShownWindow)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.move(0, 0);
    centerOnScreen(window);
    const QRect frame = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    // Without a frame, centring the inner area alone would pass the checks below, so the test
    // stops here instead of proving nothing.
    ASSERT_GT(frame.width(), window.width()) << "the platform gives the window no frame";
    EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
}

TEST(WindowPlacementTest, AFrameLargerThanTheScreenKeepsItsTitleBarOnIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case { QSize size; QPoint frameAt; };
    // A side that does not fit starts at the screen's edge, while the other is still centred. On
    // an area 800 wide starting at 0, center().x() is 399, and 399 - 99 = 300 leaves 300 on both
    // sides of a window 200 wide.
    const Case cases[] = {
        {area.size() + QSize(300, 200), area.topLeft()},
        {{200, area.height() + 40}, {area.center().x() - 99, area.top()}},
        {{area.width() + 40, 100}, {area.left(), area.center().y() - 49}},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setGeometry(QRect(QPoint(900, 900), c.size));
        centerOnScreen(window);
        EXPECT_EQ(window.frameGeometry().topLeft(), c.frameAt) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(window.size(), c.size);
    }
}

} // namespace
