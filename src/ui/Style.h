#pragma once
#include <QMargins>

class QWidget;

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
//   faint frame: around its current entry, or along its own edge while it has none in sight (none,
//   or one scrolled out of sight), drawn and taken away as soon as that changes; every other
//   control that takes the keyboard (a field to type in) keeps Qt's sign;
// - what a control shows inside the ring stands inside it: a list's typing field, at every scale
//   factor, also once the window has moved to a screen of another scale; the indicator and caption of a
//   radio button or check box that keeps the ring's room (KeepRingRoom) stand inside that room,
//   drawn there as Qt's style draws a button of the rectangle inside it.
void InstallStyle();

// How deep the focus ring reaches in from a control's edge, in logical pixels.
inline constexpr int kRingDepth = 2;

// The room a radio button or a check box that keeps it (KeepRingRoom) has around its indicator and
// caption for the ring; Qt's own buttons keep none and are laid out and drawn as Qt's style does.
// Four logical pixels before, above and below are whole device pixels at every scale factor a screen
// may have (1, 1.25, 1.5, 1.75, 2): Qt puts a control at whole device pixels, so the indicator and
// caption fall on the device pixels Qt's style draws them on where the button is placed without the
// room. After the caption, n logical pixels leave at least floor(n * ratio) device pixels wherever the
// edges fall, and the ring is round(2 * ratio) deep: three are the fewest that leave it room at 1.25
// (3 of 3.75) and at 1.75 (4 of 5.25), so the ring never covers the last device column of the
// rectangle the button is given; a neighbour three logical pixels after that rectangle (a tile image
// of the Sprite Workshop) keeps all its pixels and clicks.
inline constexpr QMargins kRingRoom(4, 4, 3, 4);

// Makes `button`, a radio button or a check box already placed where its indicator and caption are
// to show, keep the ring's room: it grows by kRingRoom, the style asks that room of its size and lays
// out and draws the button inside it as Qt draws a button of the rectangle placed, and while no ring
// shows the room is masked off, the page's, taking no press or pointer. Called once for a button,
// and for no other kind: a debug build stops at a call that breaks either.
void KeepRingRoom(QWidget* button);

}  // namespace ui
