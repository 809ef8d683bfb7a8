#include "MenuBar.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include "InputRules.h"

// What the walk relies on of Qt's own menu bar and menus, as read in Qt 6.4:
// - A bar too narrow for all its items shows a QToolButton child named "qt_menubar_ext_button"
//   (the "»" button) and puts the items it has no room for, in its order, into that button's menu.
//   It makes that menu only when the button has none, so the bar's list is ours.
// - QMenuBar::setActiveAction() opens an item's menu below it as a click does, the bar being the
//   menu's cause; hiding that menu leaves the bar with no current item and out of its popup state.
//   QMenu::setActiveAction() on an entry with a menu opens that menu beside the entry, and on none
//   closes it.
// - Alt pressed and released gives the bar the keyboard (Qt::MenuBarFocusReason) with its first
//   item current; the bar sees that Alt through an event filter it installs itself, which calls
//   its eventFilter(). While the bar has the focus, its keys, Tab included, go to keyPressEvent();
//   a key a menu does not take goes on to the bar that opened it. The bar ends its own keyboard
//   mode when it loses the focus while no menu of its own is open.
// - Hovering an item emits the bar's hovered() (also for the entries of its menus), and an entry
//   of a menu its hovered().

namespace ui {

namespace {

// The keys the walk tells apart; Enter is Return, Shift+Tab is Backtab. A key with Ctrl, Alt or
// Meta is none of the walk's or a menu's keys.
enum WalkKey { kLeft, kRight, kTab, kBacktab, kUp, kDown, kReturn, kSpace, kEscape, kF10, kOther, kModified, kWalkKeys };

WalkKey KeyOf(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && m == Qt::ShiftModifier))
        return (m & ~Qt::ShiftModifier) ? kModified : kBacktab;
    if (m & ~Qt::ShiftModifier) return kModified;
    if (m) return kOther;
    switch (key) {
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Tab: return kTab;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kReturn;
    case Qt::Key_Space: return kSpace;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_F10: return kF10;
    default: return kOther;
    }
}

using Does = TMainMenu::Does;

// What each key does where the walk stands: [Open][item has a menu][key]. The same wherever the
// item shows, on the bar or in the list of the items it has no room for.
constexpr Does kWalk[2][2][kWalkKeys] = {
    {
        // On an item that opens a page, highlighted.
        //  Left        Right     Tab       Backtab     Up             Down           Return          Space           Escape     F10        other          Ctrl, Alt
        {Does::Back, Does::On, Does::On, Does::Back, Does::Nothing, Does::Nothing, Does::OpenPage, Does::OpenPage, Does::End, Does::End, Does::Nothing, Does::Nothing},
        // On an item with a menu, highlighted.
        {Does::Back, Does::On, Does::On, Does::Back, Does::OpenMenu, Does::OpenMenu, Does::OpenMenu, Does::OpenMenu, Does::End, Does::End, Does::Nothing, Does::Nothing},
    },
    {
        // On an item that opens a page, in a walk that opens menus.
        {Does::Back, Does::On, Does::On, Does::Back, Does::Nothing, Does::Nothing, Does::OpenPage, Does::OpenPage, Does::End, Does::End, Does::Nothing, Does::Nothing},
        // In the open menu of an item: choosing in it is the menu's own, Space does nothing.
        {Does::Back, Does::On, Does::Menus, Does::Menus, Does::Menus, Does::Menus, Does::Menus, Does::Nothing, Does::Close, Does::End, Does::Menus, Does::Nothing},
    },
};

}  // namespace

TMainMenu::Does TMainMenu::KeyDoes(Stand stand, bool hasMenu, int key, Qt::KeyboardModifiers modifiers) {
    return kWalk[stand == Stand::Open][hasMenu][KeyOf(key, modifiers)];
}

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    if (QToolButton* button = Extension()) {
        list_ = new TWalkMenu(QString(), this);
        button->setMenu(list_);
        // The button is drawn as a highlighted item of the bar while the walk stands in its list.
        button->installEventFilter(this);
        connect(list_, &QMenu::hovered, this, [this](QAction* a) { Hovered(a); });
    }
    connect(this, &QMenuBar::hovered, this, [this](QAction* a) { Hovered(a); });
}

// The menus go first, while the bar they tell of closing is still whole.
TMainMenu::~TMainMenu() {
    showing_ = true;
    qDeleteAll(findChildren<TWalkMenu*>(Qt::FindDirectChildrenOnly));
}

QMenu* TMainMenu::addMenu(const QString& title) {
    auto* menu = new TWalkMenu(title, this);
    QMenuBar::addMenu(menu);
    return menu;
}

void TMainMenu::ToggleWalk() {
    if (Walking() || actions().isEmpty())
        Show({});
    else
        Show({Next(actions().back(), 1), Stand::Item});
}

void TMainMenu::EndWalk() {
    if (Walking()) Show({});
}

void TMainMenu::GiveKeyboardBack() {
    // Qt gives the keyboard back itself, but not where showing a menu moved the activation to the
    // menu's own window, nor to a control that the walk's page hid; the bar must not keep it,
    // or a mouse passing over the bar would start a walk of its own.
    if (!hasFocus() || activeAction()) return;
    KeyboardBackFromMenuBar(this);
}

bool TMainMenu::HoldsKeyboard() const {
    // hasFocus() tells only in the active window. A desktop without a window manager sends keys to a
    // window that is not the active one, so the walk goes on there too; when the window becomes
    // active (after a dialog the walk opened), Qt gives the keyboard to the control the window
    // names as focused, and a bar left so would take the first key and do nothing with it.
    return window()->focusWidget() == this;
}

QToolButton* TMainMenu::Extension() const {
    return findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
}

bool TMainMenu::InList(const QAction* a) const {
    QToolButton* button = Extension();
    return a && list_ && button && !button->isHidden() && list_->actions().contains(const_cast<QAction*>(a));
}

QAction* TMainMenu::Next(QAction* from, int step) const {
    const QList<QAction*> items = actions();
    const qsizetype n = items.size();
    qsizetype i = items.indexOf(from);
    for (qsizetype tries = 0; tries < n; ++tries) {
        i = (i + step + n) % n;
        if (items[i]->isVisible() && items[i]->isEnabled() && !items[i]->isSeparator()) break;
    }
    return items[i];
}

bool TMainMenu::Key(QKeyEvent* e, bool inMenu) {
    const Does does = KeyDoes(at_.stand, at_.item->menu() != nullptr, e->key(), e->modifiers());
    // A key the open menu hands on to the bar is the walk's and does nothing more.
    if (does == Does::Menus) return !inMenu;
    Do(does);
    return true;
}

void TMainMenu::Do(Does does) {
    switch (does) {
    case Does::Back:
        Show({Next(at_.item, -1), at_.stand});
        break;
    case Does::On:
        Show({Next(at_.item, 1), at_.stand});
        break;
    case Does::OpenMenu:
        Show({at_.item, Stand::Open});
        break;
    case Does::OpenPage: {
        const QPointer<QAction> item = at_.item;
        Show({});
        if (item) item->trigger();
        break;
    }
    case Does::Close:
        Show({at_.item, Stand::Item});
        break;
    case Does::End:
        Show({});
        break;
    case Does::Nothing:
    case Does::Menus:
        break;
    }
}

// Makes the bar, its list and the menus show the walk standing at `to`, and the keyboard lie
// where the walk's keys come: in the open menu or list, else on the bar.
void TMainMenu::Show(Place to) {
    const QScopedValueRollback<bool> showing(showing_, true);
    at_ = to;
    QAction* item = to.item;
    const bool listed = InList(item);
    QMenu* open = item && to.stand == Stand::Open ? item->menu() : nullptr;
    const bool opening = open && !open->isVisible();
    if (listed) {
        QToolButton* button = Extension();
        if (!list_->isVisible()) list_->popup(button->mapToGlobal(QPoint(0, button->height())));
        if (!open)
            list_->setActiveAction(nullptr);
        else if (opening)
            list_->setActiveAction(item);
    } else if (list_ && list_->isVisible()) {
        list_->setActiveAction(nullptr);
        list_->hide();
    }
    for (QAction* a : actions())
        if (a->menu() && a->menu() != open && a->menu()->isVisible()) a->menu()->hide();
    if (opening && !listed) setActiveAction(item);
    if (opening && !open->actions().isEmpty()) open->setActiveAction(open->actions().front());
    if (!item) {
        if (HoldsKeyboard()) KeyboardBackFromMenuBar(this);
    } else if (!listed && !open && !hasFocus()) {
        setFocus(Qt::MenuBarFocusReason);
    }
    update();
    if (QToolButton* button = Extension()) button->update();
    if (list_) list_->update();
}

bool TMainMenu::MenuKey(TWalkMenu* menu, QKeyEvent* e) {
    if (menu != list_) {
        // A key in an open menu: the walk stands there, whether keys or the mouse opened it.
        at_ = {menu->menuAction(), Stand::Open};
    } else if (!Walking() || !InList(at_.item)) {
        // The list opened by the mouse: the walk goes on from the item highlighted there.
        QAction* a = list_->activeAction();
        if (!a) return false;
        at_ = {a, Stand::Item};
    }
    return Key(e, true);
}

void TMainMenu::StrayKey(TWalkMenu* menu, QKeyEvent* e) {
    if (!Walking()) return;
    QWidget* popup = QApplication::activePopupWidget();
    if (auto* open = dynamic_cast<TWalkMenu*>(popup); open && open != menu)
        QCoreApplication::sendEvent(open, e);
    else if (!popup)
        Key(e, false);
}

void TMainMenu::MenuShown(TWalkMenu* menu) {
    // A menu of the bar opened by the mouse: keys go on from there as in a walk.
    if (showing_ || menu == list_) return;
    at_ = {menu->menuAction(), Stand::Open};
    update();
}

void TMainMenu::MenuHidden(TWalkMenu* menu) {
    // A menu closed by the user's choice or by a click elsewhere ends the walk. An item's menu the
    // mouse closed by moving on in the list leaves the walk in the list.
    if (showing_ || !Walking()) return;
    if (menu != list_ && list_ && list_->isVisible()) return;
    Show({});
}

void TMainMenu::Hovered(QAction* a) {
    // The mouse moving the highlight to another item moves the walk: it goes on from there.
    if (showing_ || !Walking() || !a || a == at_.item || !actions().contains(a)) return;
    at_.item = a;
    update();
    if (list_) list_->update();
}

void TMainMenu::keyPressEvent(QKeyEvent* e) {
    // Qt's own walk (the mouse moved the highlight while the bar held the keyboard) goes on as ours.
    if (!Walking() && hasFocus() && activeAction()) at_ = {activeAction(), Stand::Item};
    if (Walking()) {
        Key(e, false);
        return;
    }
    QMenuBar::keyPressEvent(e);
    GiveKeyboardBack();
}

void TMainMenu::mousePressEvent(QMouseEvent* e) {
    // A click on the bar hands it to the mouse: Qt's own.
    EndWalk();
    QMenuBar::mousePressEvent(e);
}

void TMainMenu::focusInEvent(QFocusEvent* e) {
    QMenuBar::focusInEvent(e);
    // Alt gave the bar the keyboard on its first item: the walk begins there.
    if (!Walking() && !showing_ && e->reason() == Qt::MenuBarFocusReason && activeAction())
        Show({activeAction(), Stand::Item});
}

void TMainMenu::focusOutEvent(QFocusEvent* e) {
    // A menu or the list of the walk taking the keyboard takes it from no control, and Qt's bar
    // would end its keyboard mode.
    if (Walking() && e->reason() == Qt::PopupFocusReason) return;
    QMenuBar::focusOutEvent(e);
    // The keyboard gone elsewhere (a click on a control, another window) ends the walk.
    if (Walking() && !showing_) Show({});
}

void TMainMenu::resizeEvent(QResizeEvent* e) {
    QMenuBar::resizeEvent(e);
    // A bar of another width hides other items; the walk standing in the list ends.
    if (Walking() && (InList(at_.item) || (list_ && list_->isVisible()))) Show({});
}

bool TMainMenu::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint && o == Extension() && Walking() && InList(at_.item)) {
        PaintExtension();
        return true;
    }
    // Alt pressed and released on the walked bar ends the walk, however it began. Qt's bar sees the
    // release through the filter it installed on the application, for every widget the release
    // passes; the one that began the walk reached another control.
    if (o == this && e->type() == QEvent::KeyRelease && Walking() &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Alt) {
        Show({});
        return true;
    }
    return QMenuBar::eventFilter(o, e);
}

void TMainMenu::PaintExtension() {
    QToolButton* button = Extension();
    QPainter p(button);
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.rect = button->rect();
    option.menuRect = rect();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.icon = button->icon();
    option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Sunken;
    // The application's style draws the item, as under the bar's style sheet, which would first
    // take its items' padding off a button narrower than any item.
    QApplication::style()->drawControl(QStyle::CE_MenuBarItem, &option, &p, this);
    // A highlighted item's text is drawn over its highlight; the button's is its icon.
    button->icon().paint(&p, button->rect(), Qt::AlignCenter, QIcon::Active);
}

void TMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // While walked, the bar draws the walk's item as an item whose menu is open, whatever Qt's bar
    // holds current; the style would draw a current item as any other while no menu is open, and
    // the user would walk blind.
    if (!Walking()) return;
    option->state &= ~(QStyle::State_Selected | QStyle::State_Sunken);
    if (action == at_.item) option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}

TWalkMenu::TWalkMenu(const QString& title, TMainMenu* bar) : QMenu(title, bar), bar_(bar) {}

void TWalkMenu::keyPressEvent(QKeyEvent* e) {
    // Keys typed quickly may reach a menu the walk has just closed: the X server sent them to the
    // menu while it still had the keyboard. They are the walk's where it stands now.
    if (!isVisible()) {
        bar_->StrayKey(this, e);
        return;
    }
    if (!bar_->MenuKey(this, e)) QMenu::keyPressEvent(e);
}

bool TWalkMenu::event(QEvent* e) {
    // A menu the walk opened under a pointer that stands still is the keys': Qt would take the
    // entry under the pointer as chosen by the mouse, and open or close menus the walk did not. A
    // pointer that moves less than a drag's start stands still, as Qt's menus count it.
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        if (bar_->Walking()) {
            const auto* pointer = dynamic_cast<const QSinglePointEvent*>(e);
            const QPoint at = pointer ? pointer->globalPosition().toPoint() : QCursor::pos();
            if ((at - pointer_).manhattanLength() < QApplication::startDragDistance()) return true;
        }
        break;
    default:
        break;
    }
    return QMenu::event(e);
}

void TWalkMenu::showEvent(QShowEvent* e) {
    pointer_ = QCursor::pos();
    QMenu::showEvent(e);
    bar_->MenuShown(this);
}

void TWalkMenu::hideEvent(QHideEvent* e) {
    QMenu::hideEvent(e);
    bar_->MenuHidden(this);
}

void TWalkMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    // The list draws the item the walk stands on highlighted, and no other.
    if (this != bar_->list_ || !bar_->Walking() || !bar_->InList(bar_->at_.item)) return;
    option->state &= ~QStyle::State_Selected;
    if (action == bar_->at_.item) option->state |= QStyle::State_Selected;
}

}  // namespace ui
