#pragma once

class QObject;
class QWidget;

namespace ui {

class TMainMenu;

// Private to the files of the input rules (InputRules.h names them); nothing else includes it.

// The event filters that carry the input rules, one for each concern; InstallInputRules puts one
// of each on the application.
QObject* NewPointerRouting(QObject* parent);  // PointerRouting.cpp
QObject* NewPressRule(QObject* parent);       // Keys.cpp
QObject* NewKeyRules(QObject* parent);        // Keys.cpp
QObject* NewFocusRules(QObject* parent);      // Focus.cpp
QObject* NewPopupRule(QObject* parent);       // Popups.cpp

// What the keyboard rules share (Focus.cpp).

// How much of what lies around a control reached by keys its frame shows, as Qt's own Tab walk.
constexpr int kKeysMargin = 50;

// The window's focus rest, where it has one.
QWidget* RestOf(const QWidget* window);

// The window's menu bar, where it has one that is walked by keys.
TMainMenu* MenuBarOf(const QWidget* window);

}  // namespace ui
