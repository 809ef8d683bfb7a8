#pragma once
#include <vector>

namespace app {

// A rectangle in a screen's logical pixels: its left and top edges, its width and height.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// How far a window manager's frame (its borders and title bar) reaches out from each edge of the
// window it frames, in logical pixels as Qt gives them; none where no window manager frames it.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Which of `screens` a new window at `window` opens on, as Qt chooses: the first screen (the one
// Qt starts from, the primary) where it holds the window's centre, else the first that does, else
// the last the window overlaps, else the first. -1 where there is none.
int ScreenFor(const Box& window, const std::vector<Box>& screens);

// `window` moved toward `free`, then shrunk to it, along each axis, no more than needed for every
// device pixel of the window and of its `frame` to lie within the free area at device pixel ratio
// `ratio`. Both rectangles are counted from the screen's top left corner, where Qt's logical and
// device pixels meet.
Box FitWithin(const Box& window, const Box& free, double ratio, const FrameMargins& frame = {});

}  // namespace app
