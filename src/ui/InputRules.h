#pragma once

#include "Seen.h"

class QWidget;

namespace ui {

// Where the user's input goes, in every window of the application. InstallInputRules() puts all
// of these in force, once, right after the application is made. Each concern has a file of its own:
// - what the user sees of a control (Seen.cpp): its rectangle clipped by every frame it stands in
//   and by the window, whose client area is one more frame that scrolls sideways and down; a
//   control that no scroll of its frames brings whole into that (past the end a bar reaches, or
//   along a direction a frame has no bar for) is out of sight: it is no Tab stop, it hands the
//   focus to the rest once it goes out of sight, and a key meant for it reaches none;
// - routing (PointerRouting.cpp): a mouse or wheel event goes to the control painted under its
//   device pixel, at every scale factor, in every window (the main window, popups, dialogs). It
//   swallows an event whose place it corrects and sends its window a copy at the corrected place:
//   an application event filter installed after it (the filter installed last sees an event
//   first), as the rules below are, sees such a press, release, double click or move twice, the
//   original and then the routed copy, and a wheel turn always twice; one installed before it
//   sees only the copy;
// - the wheel (Wheel.cpp): a run of wheel turns is one gesture that goes wholly where its first
//   turn went; it ends after about a second without a turn, when the pointer moves by more than a
//   few pixels, or at a press of a mouse button;
// - the keyboard's rests and returns (Focus.cpp): in a window with a focus rest (SetFocusRest),
//   the keyboard focus lies only on a control the user sees, and the rest takes it when that
//   control goes out of sight (the window made smaller over it, the control hidden, Qt giving the
//   focus back to a control it no longer shows); when a menu bar's walk ends, the control that had
//   the keyboard gets it back, or the rest does where the walk opened another page; Tab and
//   Shift+Tab walk the Tab stops the user sees, in the order they were made; a frame scrolls to
//   show the control the user gives the focus, however they gave it, but not when the window gets
//   the keyboard back (activated again, a popup or the menu bar closed), nor for a help text, which
//   takes the focus from a click to select in it;
// - keys and presses (Keys.cpp): a key meant for an unseen control reaches none; a key meant for a
//   focused control the user sees nothing of changes nothing and scrolls the frames to show it; one
//   for a control seen in part acts at once, and the frames show it whole, with some of what lies
//   around it; Tab goes to the Tab walk; F10, or Alt pressed and released alone, starts the menu
//   bar's walk wherever the keyboard is, a list's popup included (which closes without a choice);
//   while a menu bar holds the keyboard its walk has the keys; a press anywhere outside the list
//   being typed in decides that typing before anything acts; the keys follow these rules also in a
//   window that is not the active one: a desktop without a window manager sends keys there;
// - the pointer's place (Hover.cpp): whenever what lies under a resting pointer changes (a page
//   shown, a frame scrolled, a popup closed), Qt is told where the pointer is, so that the hover
//   look is on the control under it;
// - popups (Popups.cpp): a list whose popup is open and that goes out of sight (the window
//   narrowed or lowered over it, its frame or the window scrolled away from it, its page hidden)
//   has its popup closed without a choice, and the window's rest takes the keyboard: a key or a
//   click meant for the popup chooses nothing.
void InstallInputRules();

// The logical pixel of a window that a device pixel belongs to, at `ratio` device pixels per
// logical pixel: the one whose painted area covers it. An edge that falls on half a device pixel
// is painted from the next whole one.
int LogicalPixelOf(int devicePixel, double ratio);

// Makes `rest`, a control of a window that shows nothing and takes no key, the place the window's
// keyboard focus goes when no control the user sees holds it, and gives it the focus now.
void SetFocusRest(QWidget* rest);

// Gives the focus of `window` to its rest; false where it has none.
bool RestFocus(QWidget* window);

// Gives the focus to the rest of its window where `area`, or a control inside it, holds it: a
// page change does this first, so that no key goes to the page it leaves, and so does hiding a
// control.
void RestFocusFrom(QWidget* area);

// Gives the keyboard back from `bar`, a menu bar whose walk has ended: to the control that had it
// when the walk began, or to the window's rest where the user no longer sees that control (the walk
// opened another page).
void KeyboardBackFromMenuBar(QWidget* bar);

// The next Tab stop the user sees after the control with the focus (or the rest), forward or
// back, given the focus; false where `window` has no focus rest. Where the focus lies on a control
// no longer seen, the rest takes it instead.
bool MoveFocus(QWidget* window, bool forward);

// Whether the wheel turn being delivered may step `list`, a list with the focus: only where the
// gesture it belongs to began over that list while it had the focus. A turn sent to the list
// itself, not through its window, may.
bool WheelTurns(const QWidget* list);

}  // namespace ui
