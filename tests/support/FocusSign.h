// Whether a control that has the keyboard shows it where no ring is drawn on it: Qt's own sign of
// the focus (a tool button's frame, the frame of an item view's current entry, a field's caret).
#pragma once
#include <QImage>
#include <QRect>

namespace testing_support {

// A sign: a stroke of this many device pixels at least. Qt's own focus frame is faint (a third
// opaque over a button's grey, about 1.1:1 from it where it is faintest), so any change counts.
inline constexpr int kSignPixels = 8;

// How many pixels within `where` (device pixels of both pictures) differ between `unfocused` and
// `focused`.
inline int SignPixels(const QImage& focused, const QImage& unfocused, const QRect& where) {
    int seen = 0;
    const QRect in = where & focused.rect() & unfocused.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) ++seen;
    return seen;
}

}  // namespace testing_support
