#pragma once
#include <QMenuBar>

namespace ui {

// Left and Right walk all the menu bar's top items in both directions, through items that open
// a page at once as well as through menus, whatever control had the focus; Return on such an item
// opens it, Escape leaves the bar. Qt's own walk stops at the first item without a menu once
// another control holds the keyboard focus.
void WalkMenuBarByKeys(QMenuBar* bar);

}  // namespace ui
