// The mark by which a Tab stop shows that it has the focus, as a user sees it: against what the same
// pixels show without the focus, and against the page.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRect>

namespace testing_support {

// A colour's brightness as the eye sees it (WCAG's relative luminance): 0 for black, 1 for white.
inline double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// How far apart two colours stand (WCAG's contrast ratio): 1 for none, 21 for black on white.
inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where `stop`, a focused list, shows a field to type in: the columns of the field and of the line
// Qt's style parts it from the arrow by, across the list's height, in device pixels of a picture at
// `ratio` where the list stands at logical place `at` (its window's picture, or its own); empty for
// any other control.
inline QRect FieldOf(const QWidget* stop, double ratio, QPoint at = QPoint()) {
    const auto* list = qobject_cast<const QComboBox*>(stop);
    if (!list || !list->lineEdit()) return QRect();
    const QRectF field(at.x() + list->lineEdit()->x(), at.y(), list->lineEdit()->width() + 1, list->height());
    return QRectF(field.topLeft() * ratio, field.size() * ratio).toAlignedRect();
}

// The pixels of a corner of the ring that may stay unmarked: where the control's rounded rim is
// blended into the page or its face, in a shade between the two that no colour of the ring's bands
// stands out from by 3:1.
inline constexpr int kBlendsPerCorner = 2;

// What is wrong with the focus mark of a control seen in two pictures of one size, taken with the
// control focused (`focused`) and not (`unfocused`); empty where nothing is. `control` is where the
// control lies in them, in device pixels, at `ratio` device pixels to the logical pixel; `field`,
// where the focused control shows a field to type in (empty for none); `page`, the colour of the
// page the control stands on.
//
// A pixel is marked where the focus changes it 3:1 or more. The mark is the ring along the control's
// edge, two logical pixels deep in whole device pixels (round(2 * ratio)): every pixel of it is marked
// but for a few in each corner that show a rounded rim blended without the focus, and but for the
// inner band's pixels over the control's dark outline (a pixel that stands less than 3:1 from the
// page without the focus): the bands split the depth alike on every side, and at a fractional scale
// Qt's style draws the outline deeper at some edges than at others. Such a pixel stands 3:1 or more
// from the outer band's pixel at the edge beside it. The ring's outermost pixels stand 3:1 or more
// from the page. Nothing deeper is marked but in the typing field,
// and nothing outside the control changes at all.
inline std::string FocusMarkFault(const QImage& focused, const QImage& unfocused, const QRect& control,
                                  double ratio, QRgb page, const QRect& field = QRect()) {
    if (focused.size() != unfocused.size()) return "drawn at another size with the focus";
    const auto hex = [](QRgb c) {
        char text[8];
        std::snprintf(text, sizeof text, "%06x", c & 0xFFFFFFu);
        return std::string(text);
    };
    const auto at = [&](int x, int y) {
        return std::to_string(x - control.left()) + "," + std::to_string(y - control.top()) + " (" +
               hex(focused.pixel(x, y)) + " over " + hex(unfocused.pixel(x, y)) + ")";
    };
    const auto marked = [&](int x, int y) { return Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3; };
    const int depth = static_cast<int>(std::lround(2 * ratio));
    // How far from a corner a control's rim may be rounded: a radius of two logical pixels, and the
    // outline's one.
    const int rounding = static_cast<int>(std::ceil(3 * ratio - 1e-9));

    // The ring's sides, then its corners: top left, top right, bottom left, bottom right.
    const char* const sides[] = {"left", "top", "right", "bottom"};
    const char* const corners[] = {"top left", "top right", "bottom left", "bottom right"};
    int unmarked[4] = {}, blends[4] = {}, faint[4] = {}, deep = 0, outside = 0;
    std::string firstUnmarked[4], firstBlend[4], firstFaint[4], firstDeep, firstOutside;
    const auto note = [&](int& count, std::string& first, int x, int y) {
        if (count++ == 0) first = at(x, y);
    };
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            if (!control.contains(x, y)) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) note(outside, firstOutside, x, y);
                continue;
            }
            const int in[4] = {x - control.left(), y - control.top(), control.right() - x, control.bottom() - y};
            const int side = static_cast<int>(std::min_element(in, in + 4) - in);
            if (in[side] >= depth) {
                if (marked(x, y) && !field.contains(x, y)) note(deep, firstDeep, x, y);
                continue;
            }
            const bool corner = std::min(in[0], in[2]) < rounding && std::min(in[1], in[3]) < rounding;
            const int which = (in[1] < in[3] ? 0 : 2) + (in[0] < in[2] ? 0 : 1);
            if (!corner && in[side] == 0 && Contrast(focused.pixel(x, y), page) < 3)
                note(faint[side], firstFaint[side], x, y);
            if (marked(x, y)) continue;
            // The inner band over the dark outline, told from the outer band's pixel on the same line
            // across the ring, at the control's edge.
            const int edgeX = side == 0 ? control.left() : side == 2 ? control.right() : x;
            const int edgeY = side == 1 ? control.top() : side == 3 ? control.bottom() : y;
            if (in[side] > 0 && Contrast(unfocused.pixel(x, y), page) < 3 &&
                Contrast(focused.pixel(x, y), focused.pixel(edgeX, edgeY)) >= 3)
                continue;
            // A rim blended into the page shows a colour of neither.
            if (corner && unfocused.pixel(x, y) != page)
                note(blends[which], firstBlend[which], x, y);
            else
                note(unmarked[side], firstUnmarked[side], x, y);
        }

    std::string fault;
    for (int s = 0; s < 4; ++s) {
        if (unmarked[s])
            fault += std::string(sides[s]) + " side: " + std::to_string(unmarked[s]) +
                     " pixels of the ring unmarked, first at " + firstUnmarked[s] + "; ";
        if (faint[s])
            fault += std::string(sides[s]) + " side: " + std::to_string(faint[s]) +
                     " pixels of the ring's edge stand less than 3:1 from the page, first at " + firstFaint[s] + "; ";
        if (blends[s] > kBlendsPerCorner)
            fault += std::string(corners[s]) + " corner: " + std::to_string(blends[s]) + " pixels unmarked, past " +
                     std::to_string(kBlendsPerCorner) + ", first at " + firstBlend[s] + "; ";
    }
    if (deep)
        fault += std::to_string(deep) + " pixels marked deeper than the ring's " + std::to_string(depth) +
                 " device pixels, first at " + firstDeep + "; ";
    if (outside)
        fault += std::to_string(outside) + " pixels changed outside the control, first at " + firstOutside + "; ";
    return fault;
}

}  // namespace testing_support
