/*
 * Grabs a widget into an image and reduces the middle and the four edge strips to one grey level
 * each, which a test can compare without a stored picture.
 */
#include "tests/support/ButtonLook.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

int meanGrey(const QImage& image, const QRect& area)
{
    long sum = 0;
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    // An empty area, as on a button six pixels wide or less, gives 0 instead of a division by
    // zero.
    return count ? static_cast<int>(sum / count) : 0;
}

// The most frequent level: the face's own colour, whatever the caption.
int commonGrey(const QImage& image, const QRect& area)
{
    std::array<int, 256> counts{};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[static_cast<size_t>(qGray(image.pixel(x, y)))];
    }
    // On a tie the darkest level wins, since max_element returns the first maximum.
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

} // namespace

ButtonLook lookOf(QWidget& button)
{
    const QImage image = button.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    ButtonLook look;
    look.face = commonGrey(image, QRect(3, 3, w - 6, h - 6));
    look.top = meanGrey(image, QRect(3, 0, w - 6, 2));
    look.bottom = meanGrey(image, QRect(3, h - 2, w - 6, 2));
    look.left = meanGrey(image, QRect(0, 3, 2, h - 6));
    look.right = meanGrey(image, QRect(w - 2, 3, 2, h - 6));
    return look;
}
