#include "MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionMenuItem>
#include <QToolButton>

#include "InputRules.h"

namespace ui {

namespace {

class MenuBarWalker : public QObject {
public:
    explicit MenuBarWalker(TMainMenu* bar) : QObject(bar), bar_(bar) {
        qApp->installEventFilter(this);
        // The mouse taking the highlight elsewhere ends a walk.
        connect(bar, &QMenuBar::hovered, this, [this](QAction* a) {
            if (a != walked_) walked_ = nullptr;
        });
        // The "»" button, pressed while its list is open, is drawn as a highlighted item of the bar.
        if (QToolButton* button = Extension())
            button->setStyleSheet(QStringLiteral("QToolButton:pressed { background: palette(highlight); border: none; }"));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            return Key(o, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
            // A click anywhere but on the bar ends a walk that no open menu holds. While the list
            // of hidden items is open, a click in it or in the menu beside it is theirs, and one
            // that Qt hands the list from elsewhere closes it, which ends the walk.
            if (Overflowing()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (w && !qobject_cast<QMenu*>(w->window())) Leave();
            } else if ((Walking() || KeyboardOnBar()) && o != bar_) {
                Leave();
            }
            return false;
        case QEvent::FocusOut:
            // The list of hidden items, or an item's menu opened from it, taking the keyboard takes
            // it from no control: the walk goes on there, and Qt's bar would end its walk on
            // losing the keyboard.
            return o == bar_ && (quiet_ || hidden_) &&
                   static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason;
        case QEvent::Hide:
            // The list closed by Qt (an entry chosen, a click elsewhere): the walk is over.
            if (!quiet_ && hidden_ && o == Overflow()) Leave();
            return false;
        case QEvent::Resize:
            // A bar of another width hides other items; Qt forgets its walk then, and so does this.
            if (o == bar_ && Overflowing()) Leave();
            return false;
        default:
            return false;
        }
    }

private:
    QMenu* OpenPopup() const {
        QAction* a = bar_->activeAction();
        return a && a->menu() && a->menu()->isVisible() ? a->menu() : nullptr;
    }

    // Qt's "»" button at the bar's end, which the bar shows while it has no room for all items,
    // and the list of the items it has no room for, in the bar's order.
    QToolButton* Extension() const {
        return bar_->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
    }
    QMenu* Overflow() const {
        QToolButton* b = Extension();
        return b ? b->menu() : nullptr;
    }
    bool Hidden(QAction* a) const {
        QToolButton* b = Extension();
        return a && b && !b->isHidden() && b->menu() && b->menu()->actions().contains(a);
    }
    // The walk stands on an item the bar has no room for: the list shows it.
    bool Overflowing() const { return hidden_ && Overflow() && Overflow()->isVisible(); }

    // +1 for a key that walks on to the next top item, -1 for one that walks back, else 0. Tab and
    // Shift+Tab walk as Right and Left do on Qt's own bar.
    static int StepOf(const QKeyEvent* e) {
        const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
        switch (e->key()) {
        case Qt::Key_Right:
            return m ? 0 : 1;
        case Qt::Key_Left:
            return m ? 0 : -1;
        case Qt::Key_Tab:
            return m ? 0 : 1;
        case Qt::Key_Backtab:
            return m & ~Qt::ShiftModifier ? 0 : -1;
        default:
            return 0;
        }
    }

    // The top item `step` places on from `from`, round the bar's end.
    QAction* Next(QAction* from, int step) const {
        const QList<QAction*> items = bar_->actions();
        const qsizetype n = items.size();
        qsizetype i = items.indexOf(from);
        for (qsizetype tries = 0; tries < n; ++tries) {
            i = (i + step + n) % n;
            if (items[i]->isVisible() && items[i]->isEnabled() && !items[i]->isSeparator()) break;
        }
        return items[i];
    }

    bool Key(QObject* o, QKeyEvent* e) {
        if (quiet_) return false;  // a key the walk hands on itself
        if (Overflowing()) return OverflowKey(e);
        if (e->key() == Qt::Key_F10 && !(e->modifiers() & ~Qt::KeypadModifier)) return F10(o);
        QAction* current = bar_->activeAction();
        if (!current) return false;
        // The bar is being walked while one of its menus is open or it highlights an item
        // without one that the walk reached.
        QMenu* popup = OpenPopup();
        if (!popup && !Walking()) {
            // The bar's own walk, which Qt leads; an item it reaches that the bar has no room for
            // is shown in the list of hidden items.
            const int step = StepOf(e);
            if (!step || !KeyboardOnBar()) return false;
            BarStep(step, Next(current, step));
            return true;
        }
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (popup && popup->activeAction() && popup->activeAction()->menu()) return false;
            MenuStep(Next(current, e->key() == Qt::Key_Right ? 1 : -1));
            return true;
        // As on Qt's own bar, Return, Enter and Space open an item without a menu; Up and Down
        // do nothing there.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // In an open menu Space does nothing: Qt's menu hands it on to the bar, which would
            // open the menu again at its first entry.
            if (popup) return e->key() == Qt::Key_Space;
            Leave();
            current->trigger();
            return true;
        case Qt::Key_Escape:
            if (popup) return false;
            Leave();
            return true;
        default:
            return !popup;  // nothing else reaches the focused control while the bar is walked
        }
    }

    // A key while the list of hidden items shows where the walk stands. The keys are those of an
    // item on the bar: Left and Right walk on, Up, Down, Return, Enter and Space open the item's
    // menu, Return, Enter and Space open an item without one, Escape and F10 end the walk. Once the
    // item's menu is open, choosing in it and closing it with Escape are the menu's own.
    bool OverflowKey(QKeyEvent* e) {
        QMenu* list = Overflow();
        // The mouse may have moved the list's highlight: the walk goes on from there.
        if (QAction* a = list->activeAction(); a && a != hidden_ && bar_->actions().contains(a)) hidden_ = a;
        QAction* at = hidden_;
        QMenu* sub = at->menu() && at->menu()->isVisible() ? at->menu() : nullptr;
        if (const int step = StepOf(e)) {
            if (sub && sub->activeAction() && sub->activeAction()->menu()) return false;
            QAction* to = Next(at, step);
            // A menu open makes the walk one that opens menus, as on the bar.
            if (menus_ || sub)
                MenuStep(to);
            else
                BarStep(step, to);
            return true;
        }
        if (sub) {
            // Space does nothing there, as in any open menu of the bar.
            if (e->key() == Qt::Key_Space) return true;
            // Escape closes the menu and leaves the walk on its item, which then opens no menu
            // until one is opened again, as on the bar. Where the walk is the bar's own, Qt's bar
            // still stands on the item; a walk that came from an open menu becomes the bar's own
            // walk there.
            if (e->key() != Qt::Key_Escape) return false;
            menus_ = false;
            if (bar_->activeAction() == at) return false;
            CloseOverflow();
            if (!BeginBarWalk()) return true;
            BarStep(1, at);
            return true;
        }
        if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return true;
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (at->menu()) {
                OpenHiddenMenu();
            } else if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) {
                Leave();
                at->trigger();
            }
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F10:
            Leave();
            return true;
        default:
            return true;  // nothing else reaches the list or the focused control
        }
    }

    // F10 starts and ends a walk as pressing and releasing Alt does: the bar is handed that press
    // and release, so that the walk is the bar's own, whichever key began it.
    bool F10(QObject* o) {
        QWidget* window = bar_->window();
        if (!o->isWidgetType() || static_cast<QWidget*>(o)->window() != window) return false;
        if (QApplication::activePopupWidget()) return false;
        PressAndReleaseAlt();
        bar_->GiveKeyboardBack();
        return true;
    }

    void PressAndReleaseAlt() {
        QWidget* window = bar_->window();
        const QScopedValueRollback<bool> quiet(quiet_, true);
        // Qt counts a key of Alt itself as held down with Alt.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }

    // Makes the walk the bar's own again, standing on its first item, once no menu or list is
    // open; false if Qt's bar would not begin one.
    bool BeginBarWalk() {
        // Alt toggles the bar's walk: a bar still in its walk without an item ends it first.
        for (int tries = 0; tries < 2 && !KeyboardOnBar(); ++tries) PressAndReleaseAlt();
        return KeyboardOnBar();
    }

    // A step of the bar's own walk, which opens no menu: Qt's bar takes it, and the list of hidden
    // items shows the item it reached where the bar has no room for it.
    void BarStep(int step, QAction* to) {
        QKeyEvent key(QEvent::KeyPress, step > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        const qsizetype n = bar_->actions().size();
        {
            const QScopedValueRollback<bool> quiet(quiet_, true);
            for (qsizetype i = 0; i < n && bar_->activeAction() != to; ++i) QCoreApplication::sendEvent(bar_, &key);
        }
        menus_ = false;
        if (Hidden(to))
            ShowHidden(to);
        else
            CloseOverflow();
    }

    // A step of a walk that opens the menu of each item it reaches, with its first entry chosen.
    void MenuStep(QAction* to) {
        CloseOverflow();
        if (QMenu* open = OpenPopup()) open->hide();
        walked_ = nullptr;
        if (Hidden(to)) {
            // The bar highlights nothing: the list shows the item, and opens its menu.
            bar_->setActiveAction(nullptr);
            menus_ = true;
            ShowHidden(to);
            if (to->menu()) OpenHiddenMenu();
            return;
        }
        walked_ = to->menu() ? nullptr : to;
        bar_->setActiveAction(to);
        if (QMenu* m = to->menu()) {
            // The menu opens with its first item chosen, as a walk by keys opens it.
            if (!m->actions().isEmpty()) m->setActiveAction(m->actions().front());
        }
    }

    // Shows the list of the items the bar has no room for below its "»" button, which is drawn
    // pressed, with `item` highlighted; the item's own menu stays closed.
    void ShowHidden(QAction* item) {
        QMenu* list = Overflow();
        QToolButton* button = Extension();
        hidden_ = item;
        const QScopedValueRollback<bool> quiet(quiet_, true);
        if (!list->isVisible()) list->popup(button->mapToGlobal(QPoint(0, button->height())));
        if (!item->menu()) {
            list->setActiveAction(item);
        } else {
            // A menu's item chosen from outside opens its menu; Up and Down move the highlight
            // without opening it.
            const qsizetype n = list->actions().size();
            const qsizetype to = list->actions().indexOf(item);
            for (qsizetype i = 0; i <= n && list->activeAction() != item; ++i) {
                const qsizetype at = list->actions().indexOf(list->activeAction());
                QKeyEvent key(QEvent::KeyPress, at < to ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
                QCoreApplication::sendEvent(list, &key);
            }
        }
        button->setDown(true);
    }

    // Opens the menu of the hidden item the walk stands on beside the list, with its first entry
    // chosen, as Right does in any menu.
    void OpenHiddenMenu() {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(Overflow(), &key);
        menus_ = true;
    }

    void CloseOverflow() {
        QAction* at = hidden_;
        hidden_ = nullptr;
        if (QToolButton* button = Extension()) button->setDown(false);
        QMenu* list = Overflow();
        if (!at || !list || !list->isVisible()) return;
        const QScopedValueRollback<bool> quiet(quiet_, true);
        if (at->menu() && at->menu()->isVisible()) at->menu()->hide();
        list->hide();
    }

    // An item without a menu that the walk reached and the bar still highlights; once the mouse
    // has moved the bar elsewhere, keys are the focused control's again.
    bool Walking() const { return walked_ && bar_->activeAction() == walked_; }

    // The bar's own walk, begun by Alt or F10: the bar holds the keyboard and highlights an item
    // whose menu is not open.
    bool KeyboardOnBar() const { return bar_->hasFocus() && bar_->activeAction() && !OpenPopup(); }

    void Leave() {
        const bool listed = hidden_;
        CloseOverflow();
        walked_ = nullptr;
        menus_ = false;
        // Leaving by Qt's own Escape also ends the bar's popup state, which a highlight set from
        // outside leaves behind: the next mouse passing over the bar would otherwise open a menu.
        if (!bar_->activeAction() && !listed) return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        const QScopedValueRollback<bool> quiet(quiet_, true);
        QCoreApplication::sendEvent(bar_, &escape);
    }

    QPointer<TMainMenu> bar_;
    QPointer<QAction> walked_;
    QPointer<QAction> hidden_;  // the item the list of hidden items shows the walk on
    bool menus_ = false;        // the walk in that list opens the menu of each item it reaches
    bool quiet_ = false;        // the walk itself is sending keys or showing and closing the list
};

}  // namespace

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent), walker_(new MenuBarWalker(this)) {}

// The walk watches every event, also those that destroying the bar's menus and list sends.
TMainMenu::~TMainMenu() { delete walker_; }

void TMainMenu::GiveKeyboardBack() {
    // Qt gives the keyboard back itself, but not where showing a menu moved the activation to the
    // menu's own window, nor to a control that the walk's page hid; the bar must not keep it,
    // or a mouse passing over the bar would start a walk of its own.
    if (!hasFocus() || activeAction()) return;
    KeyboardBackFromMenuBar(this);
}

void TMainMenu::keyPressEvent(QKeyEvent* e) {
    QMenuBar::keyPressEvent(e);
    GiveKeyboardBack();
}

void TMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // While the bar holds the keyboard, the item it stands on is drawn as an item whose menu is
    // open; the style would otherwise draw it as any other item, and the user would walk blind.
    if ((option->state & QStyle::State_Selected) && hasFocus()) option->state |= QStyle::State_Sunken;
}

}  // namespace ui
