#include "WindowPlace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

bool Holds(const Box& b, int x, int y) {
    return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Qt counts a window's place and its length in device pixels each on its own, as the logical
// value times the ratio rounded to the nearest pixel, a half upwards.
int Device(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

// Qt gives the screen's free area and a frame's margins in logical pixels the other way round:
// each device value divided by the ratio and rounded so. At a ratio above 1 a logical value so
// stands for one of several device values: the least and the most of them.
int Least(int logical, double ratio) { return static_cast<int>(std::ceil((logical - 0.5) * ratio)); }
int Most(int logical, double ratio) { return static_cast<int>(std::ceil((logical + 0.5) * ratio)) - 1; }

// One axis, counted from the screen's edge: the window's place and length fitted within the free
// span from `from`, `length` long, with the frame reaching `before` and `after` out of it.
std::pair<int, int> FitAxis(int at, int size, int from, int length, double ratio, int before, int after) {
    // The device pixels surely free: from the furthest the span can start to the nearest it can
    // end, and never before the screen's own edge.
    const int start = std::max(0, Most(from, ratio));
    const int end = std::max(0, Least(from, ratio)) + Least(length, ratio);
    // The frame reaching as far out as its logical margins allow.
    const int lead = before > 0 ? Most(before, ratio) : 0;
    const int trail = after > 0 ? Most(after, ratio) : 0;
    const auto startsIn = [&](int a) { return Device(a, ratio) - lead >= start; };
    const auto endsIn = [&](int a, int s) { return Device(a, ratio) + Device(s, ratio) + trail <= end; };
    // Moved toward the span and shrunk to it in logical pixels first, then a pixel at a time where
    // an edge still falls outside it in device pixels: forward off the start, then back off the
    // end where the start allows, else shrunk.
    size = std::max(1, std::min(size, length - before - after));
    at = std::clamp(at, from + before, std::max(from + before, from + length - after - size));
    for (int step = 0; step <= length && !startsIn(at); ++step) ++at;
    while (size > 1 && !endsIn(at, size)) {
        if (startsIn(at - 1))
            --at;
        else
            --size;
    }
    return {at, size};
}

}  // namespace

int ScreenFor(const Box& window, const std::vector<Box>& screens) {
    if (screens.empty()) return -1;
    const int cx = window.x + window.width / 2, cy = window.y + window.height / 2;
    if (Holds(screens.front(), cx, cy)) return 0;
    int overlapped = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (Holds(screens[i], cx, cy)) return static_cast<int>(i);
        if (Overlap(screens[i], window)) overlapped = static_cast<int>(i);
    }
    return overlapped;
}

Box FitWithin(const Box& window, const Box& free, double ratio, const FrameMargins& frame) {
    const auto [x, width] =
        FitAxis(window.x, window.width, free.x, free.width, ratio, frame.left, frame.right);
    const auto [y, height] =
        FitAxis(window.y, window.height, free.y, free.height, ratio, frame.top, frame.bottom);
    return {x, y, width, height};
}

}  // namespace app
