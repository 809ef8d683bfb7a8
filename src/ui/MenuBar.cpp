#include "MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStyleOptionMenuItem>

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
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            return Key(o, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
            // A click anywhere but on the bar ends a walk that no open menu holds.
            if ((Walking() || KeyboardOnBar()) && o != bar_) Leave();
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

    bool Key(QObject* o, QKeyEvent* e) {
        if (e->key() == Qt::Key_F10 && !(e->modifiers() & ~Qt::KeypadModifier)) return F10(o);
        QAction* current = bar_->activeAction();
        if (!current) return false;
        // The bar is being walked while one of its menus is open or it highlights an item
        // without one that the walk reached.
        QMenu* popup = OpenPopup();
        if (!popup && !Walking()) return false;
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (popup && popup->activeAction() && popup->activeAction()->menu()) return false;
            Move(current, e->key() == Qt::Key_Right ? 1 : -1);
            return true;
        // As on Qt's own bar, Return, Enter and Space open an item without a menu; Up and Down
        // do nothing there.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (popup) return false;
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

    // F10 starts and ends a walk as pressing and releasing Alt does: the bar is handed that press
    // and release, so that the walk is the bar's own, whichever key began it.
    bool F10(QObject* o) {
        QWidget* window = bar_->window();
        if (!o->isWidgetType() || static_cast<QWidget*>(o)->window() != window) return false;
        if (QApplication::activePopupWidget()) return false;
        // Qt counts a key of Alt itself as held down with Alt.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        bar_->GiveKeyboardBack();
        return true;
    }

    void Move(QAction* from, int step) {
        const QList<QAction*> items = bar_->actions();
        const qsizetype n = items.size();
        qsizetype i = items.indexOf(from);
        for (qsizetype tries = 0; tries < n; ++tries) {
            i = (i + step + n) % n;
            if (items[i]->isVisible() && items[i]->isEnabled() && !items[i]->isSeparator()) break;
        }
        QAction* to = items[i];
        if (QMenu* open = OpenPopup()) open->hide();
        walked_ = to->menu() ? nullptr : to;
        bar_->setActiveAction(to);
        if (QMenu* m = to->menu()) {
            // The menu opens with its first item chosen, as a walk by keys opens it.
            if (!m->actions().isEmpty()) m->setActiveAction(m->actions().front());
        }
    }

    // An item without a menu that the walk reached and the bar still highlights; once the mouse
    // has moved the bar elsewhere, keys are the focused control's again.
    bool Walking() const { return walked_ && bar_->activeAction() == walked_; }

    // The bar's own walk, begun by Alt or F10: the bar holds the keyboard and highlights an item
    // whose menu is not open.
    bool KeyboardOnBar() const { return bar_->hasFocus() && bar_->activeAction() && !OpenPopup(); }

    void Leave() {
        walked_ = nullptr;
        // Leaving by Qt's own Escape also ends the bar's popup state, which a highlight set from
        // outside leaves behind: the next mouse passing over the bar would otherwise open a menu.
        if (!bar_->activeAction()) return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &escape);
    }

    QPointer<TMainMenu> bar_;
    QPointer<QAction> walked_;
};

}  // namespace

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    new MenuBarWalker(this);
}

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
