#pragma once
// What a grab of a button shows, in grey levels 0 (black) to 255 (white):
// the level most of its face has, and the mean level of each edge (its two
// outermost lines of pixels, corners left out).
class QWidget;

struct ButtonLook {
    int face = 0;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    // Sunken: shadow along the top and left, light along the bottom and right.
    bool sunken() const { return top + 40 < bottom && left + 40 < right; }
};

ButtonLook lookOf(QWidget& button);
