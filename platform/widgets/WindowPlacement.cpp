/*
 * Saves a window's placement as text and puts it back. writePlacement records the normal rectangle
 * beside the show state; restorePlacement parses and checks that rectangle before it touches the
 * window, then sets the geometry first and the state last. When it returns false the window is as
 * it was. Both measure pixel density through the same helper, so the stored and current values
 * compare directly.
 */
#include "platform/widgets/WindowPlacement.h"

#include "platform/base/Convert.h"
#include "platform/base/Errors.h"
#include "platform/base/IniFile.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr int showNormal = 1;
constexpr int showMinimized = 2;
constexpr int showMaximized = 3;

// Null only when the application has no screen at all, which callers have to check for.
QScreen* screenOf(const QWidget& window)
{
    QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

int pixelsPerInch(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

QRect normalRect(const QWidget& window)
{
    // In these states geometry() need not be the normal rectangle, so Qt's remembered one is
    // preferred; when that is not valid, geometry() has to do.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        const QRect normal = window.normalGeometry();
        if (normal.isValid())
            return normal;
    }
    return window.geometry();
}

std::string fourNumbers(long long a, long long b, long long c, long long d)
{
    return IntToStr(a) + "," + IntToStr(b) + "," + IntToStr(c) + "," + IntToStr(d);
}

// "a,b,c,d": exactly four whole numbers, or nothing.
std::optional<std::array<int, 4>> fourNumbersIn(std::string_view text)
{
    std::array<int, 4> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t comma = text.find(',');
        // A comma has to follow each number but the last: "1,2,3" fails at the third number, which
        // has none after it, and "1,2,3,4,5" at the fourth, which has one.
        if ((comma == std::string_view::npos) != (i + 1 == numbers.size()))
            return std::nullopt;
        try {
            numbers[i] = StrToInt(text.substr(0, comma));
        } catch (const ConvertError&) {
            return std::nullopt;
        }
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return numbers;
}

// A stored rectangle that is no sane window (garbage, an empty size, or one
// far beyond the desktop that would only exhaust memory) counts as none.
std::optional<QRect> storedRect(const std::string& normPos, const QScreen& screen)
{
    const auto n = fourNumbersIn(normPos);
    if (!n)
        return std::nullopt;
    const auto [left, top, right, bottom] = *n;
    // Subtracted in 64 bits, as two int edges can lie further apart than an int holds.
    // "10,20,810,620" gives 800 by 600.
    const long long width = static_cast<long long>(right) - left;
    const long long height = static_cast<long long>(bottom) - top;
    const QSize desktop = screen.virtualGeometry().size();
    if (width <= 0 || height <= 0 || width > 2LL * desktop.width() || height > 2LL * desktop.height())
        return std::nullopt;
    return QRect(left, top, static_cast<int>(width), static_cast<int>(height));
}

} // namespace

void writePlacement(IniFile& ini, const std::string& section, const QWidget& window, bool destroying)
{
    const Qt::WindowStates state = window.windowState();
    // Minimized is tested first, so a window that is both minimized and maximized is stored as 2.
    const int showCmd = (state & Qt::WindowMinimized) ? showMinimized
        : (state & Qt::WindowMaximized)               ? showMaximized
                                                      : showNormal;
    const QRect normal = normalRect(window);
    ini.write(section, "FormVersion", "0");
    ini.write(section, "Flags", "0");
    ini.write(section, "ShowCmd", IntToStr(showCmd));
    ini.write(section, "PixelsPerInch", IntToStr(pixelsPerInch(window)));
    ini.write(section, "MinMaxPos", "-1,-1,-1,-1");
    // QRect::right() is left + width - 1, so the edges are summed from the size instead, and
    // storedRect gets the same size back by subtracting.
    ini.write(section, "NormPos",
              fourNumbers(normal.left(), normal.top(), static_cast<long long>(normal.left()) + normal.width(),
                          static_cast<long long>(normal.top()) + normal.height()));
    ini.write(section, "Visible", destroying ? "1" : "0");
}

bool restorePlacement(const IniFile& ini, const std::string& section, QWidget& window)
{
    const QScreen* screen = screenOf(window);
    const auto ppi = ini.read(section, "PixelsPerInch");
    const auto normPos = ini.read(section, "NormPos");
    // The rectangle is in pixels, so it is used only at the density it was stored at; a density
    // that does not parse becomes -1, which matches none.
    if (!screen || !ppi || !normPos || StrToIntDef(*ppi, -1) != pixelsPerInch(window))
        return false;
    const auto rect = storedRect(*normPos, *screen);
    if (!rect)
        return false;

    window.setGeometry(*rect);
    // A window stored off every screen (the screens changed since) would be
    // out of reach: it keeps its size but opens in the middle of the screen.
    if (!screen->virtualGeometry().intersects(*rect))
        centerOnScreen(window);

    // Both bits are cleared first, so a ShowCmd other than 2 or 3 opens the window as normal;
    // other state bits stay.
    Qt::WindowStates state = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    const int showCmd = StrToIntDef(ini.readString(section, "ShowCmd", ""), showNormal);
    if (showCmd == showMaximized)
        state |= Qt::WindowMaximized;
    else if (showCmd == showMinimized)
        state |= Qt::WindowMinimized;
    window.setWindowState(state);
    return true;
}

QPoint centredFramePosition(QRect frame, const QRect& area)
{
    // A 1200 by 600 frame on a 1000 by 800 area at 0,0 centres at -100,100, and the left edge is
    // then raised to 0.
    frame.moveCenter(area.center());
    return {std::max(frame.left(), area.left()), std::max(frame.top(), area.top())};
}

void centerOnScreen(QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    // A window's position is that of its frame, which is as large as the
    // window itself until the window system has decorated it.
    window.move(centredFramePosition(window.frameGeometry(), screen->availableGeometry()));
}
