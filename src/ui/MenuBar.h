#pragma once
#include <QMenuBar>
#include <QPointer>

class QToolButton;

namespace ui {

class TWalkMenu;

// The main window's menu bar, walked by keys.
// Pressing and releasing Alt, or pressing F10 alone, starts a walk on the first top item (F10 with
// Shift, the desktop's context-menu key, or with Ctrl is the focused control's). The item the walk
// stands on is drawn highlighted where the user sees it, and the walk's keys reach no other
// control. Left and Right (Tab and Shift+Tab as well, outside an open menu) walk all the top items
// round in both directions. On an item with a menu, Up, Down, Return, Enter and Space open it with
// its first entry chosen; on an item that opens a page, Return, Enter and Space open the page.
// Once a menu has been opened, Left and Right open the menu of each item they reach, until Escape
// closes the open menu and leaves the walk on its item. Escape elsewhere, F10, Alt (on the bar) or a click
// elsewhere ends the walk, and the keyboard goes back where it was.
// A bar too narrow for all its items shows Qt's "»" button in place of those it has no room for:
// while the walk stands on one of them, the button is drawn highlighted as an item of the bar is,
// and its list is open with the item highlighted; an item's menu opens beside the list. The keys
// are the same wherever the walk stands.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);
    ~TMainMenu() override;

    // A top item with a menu whose keys the walk knows.
    QMenu* addMenu(const QString& title);

    // F10: starts a walk on the first item, or ends the walk going on.
    void ToggleWalk();
    // Ends a walk (a click elsewhere): every menu it opened closes, and the keyboard goes back.
    void EndWalk();
    bool Walking() const { return at_.item != nullptr; }
    QAction* WalkItem() const { return at_.item; }

    // After a walk has ended, the bar keeps no keyboard: the input rules say where it goes back.
    void GiveKeyboardBack();

    // Where a walk stands: the item it highlights and whether it opens menus there. `Open` on an
    // item with a menu shows the menu open; on an item that opens a page it only highlights the
    // item, but the next step opens the menu of the item it reaches. No item: no walk.
    enum class Stand { Item, Open };
    struct Place {
        QPointer<QAction> item;
        Stand stand = Stand::Item;
    };
    // What the walk does with a key where it stands.
    enum class Does {
        Back,      // to the item before, round the bar's start, standing there as here
        On,        // to the next item, round the bar's end, standing there as here
        OpenMenu,  // opens the item's menu with its first entry chosen
        OpenPage,  // ends the walk and opens the item's page
        Close,     // closes the open menu and stands on its item
        End,       // ends the walk
        Nothing,   // the key is the walk's and does nothing
        Menus,     // the open menu's own key (choosing an entry)
    };
    // The table of the walk's keys; `key` and `modifiers` as Qt names the key pressed.
    static Does KeyDoes(Stand stand, bool hasMenu, int key, Qt::KeyboardModifiers modifiers);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class TWalkMenu;
    // A key that reached one of the walk's menus (the list of hidden items or a top menu); true
    // where the walk took it.
    bool MenuKey(TWalkMenu* menu, QKeyEvent* e);
    // A key that reached a menu of the walk after it closed.
    void StrayKey(TWalkMenu* menu, QKeyEvent* e);
    void MenuShown(TWalkMenu* menu);
    void MenuHidden(TWalkMenu* menu);
    void Hovered(QAction* a);
    bool Key(QKeyEvent* e, bool inMenu);
    void Do(Does does);
    void Show(Place to);
    void PaintExtension();
    // Whether the bar holds its window's keyboard, whether or not the window is the active one.
    bool HoldsKeyboard() const;

    QToolButton* Extension() const;
    bool InList(const QAction* a) const;
    QAction* Next(QAction* from, int step) const;

    Place at_;
    TWalkMenu* list_ = nullptr;  // the list of items the bar has no room for, behind "»"
    bool showing_ = false;       // the walk itself is opening or closing menus
};

// A menu of the bar, or the list of its hidden items: the walk has its keys first, and its closing
// by the user's choice or a click elsewhere ends the walk.
class TWalkMenu : public QMenu {
public:
    TWalkMenu(const QString& title, TMainMenu* bar);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    TMainMenu* bar_;
    QPoint pointer_;  // where the pointer stood when the menu opened
};

}  // namespace ui
