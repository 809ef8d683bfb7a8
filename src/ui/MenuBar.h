#pragma once
#include <QMenuBar>

namespace ui {

// The main window's menu bar, walked by keys.
// Pressing and releasing Alt, or pressing F10 alone, starts a walk on the first top item (F10 with
// Shift, the desktop's context-menu key, or with Ctrl is the focused control's); the item the
// keyboard stands on is drawn highlighted, as an item whose menu is open is, and the walk's keys
// reach no other control. Left and Right walk all the top items in both directions, through items
// that open a page at once as well as through menus, whatever control had the focus. The keys on
// an item are those of Qt's own bar: Up, Down, Return, Enter and Space open a menu; Return, Enter
// and Space open an item without one, where Up and Down do nothing. Escape or a click elsewhere
// leaves the bar. Qt's own walk stops at the first item without a menu once another control holds
// the keyboard focus.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);

    // After a walk has ended, the bar keeps no keyboard: the input rules say where it goes back.
    void GiveKeyboardBack();

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace ui
