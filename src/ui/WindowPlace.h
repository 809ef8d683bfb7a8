// Where a top-level window of the editor opens and how large: on the screen Qt puts it on, and
// within that screen's free area (what the desktop's panels leave of it) down to its last device
// pixel, its window manager's frame included.
#pragma once
#include <functional>
#include <vector>

#include <QList>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace ui {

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

// The least width and height a window can be given.
struct LeastSize {
    int width = 1, height = 1;
};

// Which of `screens` a new window at `window` opens on, as Qt chooses: the first screen (the one
// Qt starts from, the primary) where it holds the window's centre, else the first that does, else
// the last the window overlaps, else the first. -1 where there is none. The centre is QRect's:
// for an even width or height the pixel before the middle, as integer division rounds toward
// zero; for an empty window its top left corner.
int ScreenFor(const Box& window, const std::vector<Box>& screens);

// `window` moved toward `free`, then shrunk to it, along each axis, no more than needed for every
// device pixel of the window and of its `frame` to lie within the free area at device pixel ratio
// `ratio`, and never below `least`: a window whose least size is larger than the free area keeps
// its frame's top and left edges within it, where the title bar and the window's start are. Both
// rectangles are counted from the screen's top left corner, where Qt's logical and device pixels
// meet.
Box FitWithin(const Box& window, const Box& free, double ratio, const FrameMargins& frame = {},
              const LeastSize& least = {});

// The same with Qt's own types: which of `screens` (the first where none does) a window at
// `window` opens on, and `window` fitted within the free area of `screen`.
QScreen* ScreenFor(const QRect& window, const QList<QScreen*>& screens);
QRect FitOn(const QScreen& screen, const QRect& window, const FrameMargins& frame = {}, QSize least = {1, 1});

// A window whose size follows the room it has: a message box wraps its text to the width the free
// area leaves it. FitOnScreen gives such a window its room before it places it, so that what it
// places is the size the window will have.
class TakesRoom {
public:
    virtual ~TakesRoom() = default;
    // The window sized to lie within `room` (logical pixels, its frame not counted) where it can.
    virtual void TakeRoom(QSize room) = 0;
};

// The most of `width` that top-level `window` can have within the free area of its screen, at its
// place, with the frame its window manager has drawn around it (none before one has): the width
// FitOnScreen leaves a window that wide and no narrower at the least.
int WidthWithin(const QWidget& window, int width);

// Top-level `window` fitted as it stands within the free area of the screen the editor's window
// is on (for a dialog, the screen of the window it opens over), with the frame its window manager
// has drawn around it (none before one has), down to its least size: its minimum size and what its
// layout needs, but never more than its maximum size, which a window of a fixed size (a message
// box) keeps whatever its layout would need. A window that takes its room (TakesRoom) is given the
// largest room the free area has for it first, and keeps its centre where its size changes; until
// a window manager has framed it, the frame drawn round the window it opens over stands for its own.
void FitOnScreen(QWidget& window);

// Dialog `dialog` placed with its frame centred over the frame of the window it opens over, its
// parent, and fitted on the screen (FitOnScreen).
void PlaceOverTheWindow(QWidget& dialog);

// `fit(window)` (FitOnScreen unless told) once more when `window`, about to be shown, is first
// exposed, where a window manager has framed it: a window manager maps a window only after framing
// it, and Qt knows the frame by then (from _NET_FRAME_EXTENTS, or from the window the manager put it
// in). Until then Qt knows no frame, so a window fitted before it is shown under a window manager
// has its title bar and borders reach out of the free area. `framed`, where given, runs first, once
// the frame is known: a window whose least size follows what the free area holds sets it there.
void FitOnceFramed(QWidget& window, std::function<void()> framed = {}, void (*fit)(QWidget&) = FitOnScreen);

}  // namespace ui
