// Whether a control that has the keyboard shows it so that a user sees it at a glance, judged where
// it shows it: along its own edge (the focus ring, the frame of a field) or, in an item view that
// has a current entry, along that entry's.
#pragma once
#include <cstdlib>

#include <QAbstractItemView>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace testing_support {

// A pixel of a sign differs from the unfocused look by a quarter of the colour range or more in a
// channel. Qt's own focus frame, a third opaque, changes none so much: it is a faint line that a
// list's icon or a tool button's icon can hide.
inline constexpr int kPlainStep = 64;

inline bool PlainlyApart(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) >= kPlainStep || std::abs(qGreen(a) - qGreen(b)) >= kPlainStep ||
           std::abs(qBlue(a) - qBlue(b)) >= kPlainStep;
}

// How many pixels within `where` (device pixels of both pictures) differ plainly between `unfocused`
// and `focused`.
inline int SignPixels(const QImage& focused, const QImage& unfocused, const QRect& where) {
    int seen = 0;
    const QRect in = where & focused.rect() & unfocused.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (PlainlyApart(focused.pixel(x, y), unfocused.pixel(x, y))) ++seen;
    return seen;
}

// How many plain pixels a sign shown in `where` has at least: a ring's worth, a line a device pixel
// wide along its edge, but for the few pixels at each corner that a rounded rim leaves.
inline int RingsWorth(const QRect& where) {
    constexpr int kCornerSlack = 4;
    return 2 * (where.width() + where.height()) - 4 - 4 * kCornerSlack;
}

// The device pixels of the picture of `in` (a window or widget that holds `on`, or `on` itself) at
// `ratio` that `logical`, a rectangle of `on` in its logical pixels, takes up.
inline QRect DeviceArea(const QWidget* in, const QWidget* on, const QRect& logical, qreal ratio) {
    const QRectF at(on->mapTo(in, logical.topLeft()), logical.size());
    return QRectF(at.topLeft() * ratio, at.size() * ratio).toAlignedRect();
}

// Where `stop` shows that it has the keyboard, in device pixels of the picture of `in` (`stop` or a
// window it stands in) at `ratio`: an item view with a current entry in sight along the part of that
// entry in sight, every other stop (an item view with none in sight too) along its own edge.
inline QRect SignArea(const QWidget* in, const QWidget* stop, qreal ratio) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(stop); view && view->currentIndex().isValid()) {
        const QRect entry = view->visualRect(view->currentIndex()) & view->viewport()->rect();
        if (!entry.isEmpty()) return DeviceArea(in, view->viewport(), entry, ratio);
    }
    return DeviceArea(in, stop, stop->rect(), ratio);
}

// How many pixels of `stop`, an item view, differ plainly between the two pictures of `in` along
// its edge, outside the contents its frame holds: the ring that shows it has the keyboard while it
// has no current entry in sight.
inline int EdgePixels(const QImage& focused, const QImage& unfocused, const QWidget* in,
                      const QAbstractItemView* stop, qreal ratio) {
    const QRect whole = DeviceArea(in, stop, stop->rect(), ratio),
                contents = DeviceArea(in, stop, stop->contentsRect(), ratio);
    int seen = 0;
    for (int y = whole.top(); y <= whole.bottom(); ++y)
        for (int x = whole.left(); x <= whole.right(); ++x)
            if (!contents.contains(x, y) && focused.rect().contains(x, y) && unfocused.rect().contains(x, y) &&
                PlainlyApart(focused.pixel(x, y), unfocused.pixel(x, y)))
                ++seen;
    return seen;
}

}  // namespace testing_support
