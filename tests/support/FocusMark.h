// The mark by which a Tab stop shows that it has the focus, as a user sees it: against the page and
// against what the same pixels show without the focus.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <QImage>

namespace testing_support {

// A colour's brightness as the eye sees it (WCAG's relative luminance): 0 for black, 1 for white.
inline double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// How far apart two brightnesses stand (WCAG's contrast ratio): 1 for none, 21 for black on white.
inline double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
inline double Contrast(QRgb a, QRgb b) { return Contrast(Luminance(a), Luminance(b)); }

// Whether any colour stands 3:1 apart both from the page and from `under`. None does from the
// in-between shades where a control's outline is blended into its face or into the page: a mark
// cannot be asked to stand out there.
inline bool Markable(QRgb under, QRgb page) {
    const double p = Luminance(page), u = Luminance(under);
    // The brightnesses 3:1 from the page lie at its two ends; the farthest from `under` are these.
    for (double b : {0.0, (p + 0.05) / 3 - 0.05, 3 * (p + 0.05) - 0.05, 1.0})
        if (b >= 0 && b <= 1 && Contrast(b, p) >= 3 - 1e-9 && Contrast(b, u) >= 3) return true;
    return false;
}

// What is wrong with the focus mark of a control painted with the focus (`focused`) and without it
// (`unfocused`), on a page of colour `page`; empty where nothing is. The mark is made of the pixels
// that the focus changes 3:1 or more, to a colour standing 3:1 or more from the page. All along
// every side (but for two logical pixels at each end, where the outline is rounded) it covers a band
// two logical pixels deep (two device pixels at scale 1) along the edge, but for the pixels that no
// colour could mark, and one of them at least; and it reaches no deeper than that and one device
// pixel, except where the control shows a field to type in (`typing`), which changes with the focus.
inline std::string FocusMarkFault(const QImage& focused, const QImage& unfocused, QRgb page, bool typing) {
    if (focused.size() != unfocused.size()) return "drawn at another size with the focus";
    const int w = focused.width(), h = focused.height();
    const auto marked = [&](int x, int y) {
        const QRgb c = focused.pixel(x, y);
        return Contrast(c, page) >= 3 && Contrast(c, unfocused.pixel(x, y)) >= 3;
    };
    const auto pixel = [](QRgb c) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06x", c & 0xFFFFFFu);
        return std::string(hex);
    };
    // Two logical pixels in device pixels: the outline's rounded corners, and the mark's depth.
    const int logical2 = static_cast<int>(std::ceil(2 * focused.devicePixelRatio() - 1e-9));
    std::string fault;
    // Each side as places along it and depths in from it.
    const struct {
        const char* name;
        int length;
        bool across;  // places run along x
        bool far;     // the side at the far end of the other axis
    } sides[] = {{"top", w, true, false}, {"bottom", w, true, true}, {"left", h, false, false}, {"right", h, false, true}};
    for (const auto& side : sides) {
        const int depthLimit = side.across ? h : w;
        int missing = 0, first = -1;
        std::string seen;
        for (int at = logical2; at < side.length - logical2; ++at) {
            bool shown = false, covered = true;
            std::string here;
            for (int depth = 0; depth < logical2 && depth < depthLimit; ++depth) {
                const int d = side.far ? depthLimit - 1 - depth : depth;
                const int x = side.across ? at : d, y = side.across ? d : at;
                const bool m = marked(x, y);
                shown = shown || m;
                covered = covered && (m || !Markable(unfocused.pixel(x, y), page));
                if (!m && here.empty()) here = pixel(focused.pixel(x, y)) + " over " + pixel(unfocused.pixel(x, y));
            }
            if (!(shown && covered) && missing++ == 0) {
                first = at;
                seen = here;
            }
        }
        if (missing)
            fault += std::string(side.name) + " side: " + std::to_string(missing) + " of " +
                     std::to_string(std::max(0, side.length - 2 * logical2)) + " places lack a mark " + std::to_string(logical2) + " device pixels deep (first at " +
                     std::to_string(first) + ": " + seen + "); ";
    }
    if (!typing) {
        const int reach = logical2 + 1;
        int deepest = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (marked(x, y)) deepest = std::max(deepest, std::min({x, y, w - 1 - x, h - 1 - y}));
        if (deepest >= reach)
            fault += "marked " + std::to_string(deepest + 1) + " device pixels deep, past " + std::to_string(reach) + "; ";
    }
    return fault;
}

}  // namespace testing_support
