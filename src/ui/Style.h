#pragma once

namespace ui {

// The looks that every control of a kind shares, drawn by the application's style: Qt's own style
// with these on top, decided from Qt's own state of the control (State_HasFocus, State_MouseOver)
// and never from pixels already painted. InstallStyle() puts it in force, once, right after the
// application is made, beside the input rules:
// - the focus mark: a control a keyboard user walks to (a list, a colour list, a radio button, and
//   as well a push button or a check box) shows while it has the focus a ring along its
//   edge, two logical pixels deep in whole device pixels at every scale factor. Its outer band, over
//   the control's outline, is white or black, whichever stands out more from the page; its inner
//   band is a dark or a light blue, whichever stands out more from what it lies over (a list's face;
//   the page, for a radio button). Qt's own signs of the focus (its focus frame, an outline drawn in
//   the highlight colour) are drawn nowhere;
// - what a control shows inside the ring stands inside it: a list's typing field, and a radio
//   button's (or a check box's) indicator and caption, at every scale factor, also once the window
//   has moved to a screen of another scale.
void InstallStyle();

}  // namespace ui
