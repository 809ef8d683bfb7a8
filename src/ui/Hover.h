#pragma once

namespace ui {

// A control with a hover look (a list, a colour list) has it exactly while the pointer is over it.
// Qt follows the pointer's moves alone, and what lies under a resting pointer changes without
// one: a page shown or hidden, by the menu bar's walk as well, a frame scrolled by the wheel, keys
// or Tab, a popup closed, the window moved. One rule, for every window of the application, tells
// Qt at each such moment where the pointer is. The input rules put it in force at start-up; a
// second call does nothing.
void FollowPointer();

}  // namespace ui
