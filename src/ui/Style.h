#pragma once
#include <QMargins>

namespace ui {

// The looks that every control of a kind shares, drawn by the application's style: Qt's own style
// with these on top, decided from Qt's own state of the control (State_HasFocus, State_MouseOver)
// and never from pixels already painted. InstallStyle() puts it in force, once, right after the
// application is made, beside the input rules:
// - the focus mark: a control a keyboard user walks to (a list, a colour list, a radio button, and
//   as well a push button, a check box or a tool button) shows while it has the focus a ring along
//   its edge, two logical pixels deep in whole device pixels at every scale factor. Its outer band,
//   over the control's outline, is white or black, whichever stands out more from the page; its
//   inner band is a dark or a light blue, whichever stands out more from what it lies over (a list's
//   face; the page, for a radio button or a tool button raised only under the pointer). Qt's own
//   signs of the focus (its focus frame, an outline drawn in the highlight colour) are drawn on none
//   of these kinds. An item view (the lists of Qt's file dialogs) shows the ring where Qt draws its
//   faint frame: around its current entry, or along its own edge while it has none, drawn and taken
//   away as soon as that changes; every other control that takes the keyboard (a field to type in)
//   keeps Qt's sign;
// - what a control shows inside the ring stands inside it: a list's typing field, at every scale
//   factor, also once the window has moved to a screen of another scale; a radio button's (or a
//   check box's) indicator and caption stand in the room kRingRoom keeps, drawn there as Qt's style
//   draws a button of the rectangle inside it.
void InstallStyle();

// How deep the focus ring reaches in from a control's edge, in logical pixels.
inline constexpr int kRingDepth = 2;

// The room a button drawn as an indicator beside its caption keeps around it for the ring: it is
// laid out and drawn inside, as Qt lays out a button of the rectangle left there. A control placed
// at a rectangle that shows such a button whole takes this much more, and the button's indicator and
// caption stand where Qt's style draws them in the rectangle placed. Four logical pixels before and
// above it are whole device pixels at every scale factor a screen may have (1, 1.25, 1.5, 1.75, 2):
// Qt puts a control at whole device pixels, so the button inside falls on the device pixels Qt's
// style draws it on where it is placed without the room. After it, the ring's depth alone, so that
// a neighbour as close as three logical pixels keeps its own.
inline constexpr QMargins kRingRoom(4, 4, kRingDepth, 4);

}  // namespace ui
