#pragma once
#include <QMenuBar>
#include <QPointer>

namespace ui {

// The main window's menu bar, walked by keys.
// Pressing and releasing Alt, or pressing F10 alone, starts a walk on the first top item (F10 with
// Shift, the desktop's context-menu key, or with Ctrl is the focused control's); the item the
// keyboard stands on is drawn highlighted, as an item whose menu is open is, and the walk's keys
// reach no other control. Left and Right walk all the top items in both directions, through items
// that open a page at once as well as through menus, whatever control had the focus; Return on
// such an item opens it, Escape or a click elsewhere leaves the bar. Qt's own walk stops at the
// first item without a menu once another control holds the keyboard focus.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);

    // After a walk has ended, the keyboard goes back to the control that had it when the walk
    // began, or to the window's focus rest where the user no longer sees that control (the walk
    // opened another page).
    void GiveKeyboardBack();
    // The control the keyboard goes back to once the bar's walk ends, if any.
    QWidget* KeyboardReturnsTo() const { return keyboardWasWith_; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPointer<QWidget> keyboardWasWith_;
};

}  // namespace ui
