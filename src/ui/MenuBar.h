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
// A bar too narrow for all its items shows Qt's "»" button in place of those it has no room for.
// Qt's walk goes on through them unseen; here, while the walk stands on one, the "»" button is drawn
// highlighted and its list is open with that item highlighted, and the keys on it are those on the
// bar: Left and Right walk on, out of the list and back, an item's menu opens beside the list, and
// Escape leaves the bar.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);
    ~TMainMenu() override;

    // After a walk has ended, the bar keeps no keyboard: the input rules say where it goes back.
    void GiveKeyboardBack();

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QObject* walker_;  // leads the walk by keys; deleted first, while the bar is still whole
};

}  // namespace ui
