#pragma once

#include <qnamespace.h>

class QObject;
class QWidget;

namespace ui {

class TMainMenu;

// The event filters that carry the input rules, one for each concern; InstallInputRules puts one
// of each on the application.
QObject* NewPointerRouting(QObject* parent);  // PointerRouting.cpp
QObject* NewPressRule(QObject* parent);       // Keys.cpp
QObject* NewKeyRules(QObject* parent);        // Keys.cpp
QObject* NewPopupRule(QObject* parent);       // Popups.cpp

// What the keyboard rules share (Focus.cpp).

// How much of what lies around a control reached by keys its frame shows, as Qt's own Tab walk.
constexpr int kKeysMargin = 50;

// The window's focus rest, where it has one.
QWidget* RestOf(const QWidget* window);

// The window's menu bar, where it has one that is walked by keys.
TMainMenu* MenuBarOf(const QWidget* window);

// Notes that `bar` took the keyboard from `from`, which gets it back when the bar's walk ends.
void BarTookKeyboard(QWidget* bar, QWidget* from);

// Gives `to` the focus, also in a window that is not the active one.
void FocusOn(QWidget* to, Qt::FocusReason reason);

// Gives the focus of `window` to its rest where the control that holds it is one the user no
// longer sees; true where it did.
bool RestFocusIfUnseen(QWidget* window);

}  // namespace ui
