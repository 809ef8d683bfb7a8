#pragma once

class QRect;
class QWidget;

namespace ui {

// What the user sees of a control is its rectangle clipped by every control it stands in, up to
// and including the window: the views of the frames (scroll boxes) among them, the window's client
// area that scrolls sideways and down too, show what their scroll brings there. A frame that a
// later frame beside it lies over shows nothing, and neither does a control that is not shown.
// Every rule that asks what the user sees asks these.

// What the user sees of `w` now, in its own coordinates.
QRect SeenPart(const QWidget* w);

// How much of `w` the user sees now.
enum class Seen { Whole, Part, Nothing };
Seen SeenNow(const QWidget* w);

// Whether the user sees `w` once its frames scroll to it: it is shown, no later frame lies over
// any frame it stands in, and its frames can scroll to show it whole within the window (or, where
// it is longer than a frame's view, filling that view). A control that lies past the end a bar
// reaches, or that a frame cuts along a direction it has no bar for, is out of sight.
bool InSight(const QWidget* w);

// Scrolls the frames `w` stands in, innermost first, to show it whole within what the frames
// around each and the window leave of its view, with `margin` pixels around it where the view has
// room; a direction a frame has no scroll bar for stays as it is.
void ScrollIntoView(QWidget* w, int margin = 0);

}  // namespace ui
