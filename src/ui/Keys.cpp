// Where a key and a press go: the keys reach only a control the user sees, Tab walks what the user
// sees, F10 and Alt start the menu bar's walk wherever the keyboard is, and a press outside the list
// being typed in decides that typing.
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

#include "Controls.h"
#include "InputRules.h"
#include "InputRulesPrivate.h"
#include "ListLike.h"
#include "MenuBar.h"

namespace ui {

namespace {

// A press anywhere outside the list being typed in leaves it, also on controls that take no focus
// (buttons drawn as panels, pictures) and on the menu bar, before that control acts.
class PressRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        TComboBox* list = ListBeingTyped();
        if (list && !Within(w, list)) list->LeaveTyping();
        // A click anywhere in the window but on the bar ends a walk of its menu bar; a click on
        // the bar is the bar's, and one in a menu or list of the walk is theirs.
        if (TMainMenu* bar = MenuBarOf(w->window()); bar && w != bar) bar->EndWalk();
        return false;
    }

private:
    // Parents across windows too: the list's popup is a window of its own.
    static bool Within(const QWidget* w, const QWidget* list) {
        for (; w; w = w->parentWidget())
            if (w == list) return true;
        return false;
    }
};

bool IsModifier(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool IsTab(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsF10(const QKeyEvent* key) { return key->key() == Qt::Key_F10 && !(key->modifiers() & ~Qt::KeypadModifier); }

// Where a key goes: to a control the user sees and brought into view, Tab on to the next Tab stop,
// F10 and Alt to the menu bar's walk, also from a list's popup.
class KeyRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Hide:
            // An Alt held in a popup is the popup's: one let go after it closed (the user switched
            // to another window meanwhile) is no Alt alone.
            if (o == altAloneIn_) altAloneIn_ = nullptr;
            return false;
        case QEvent::MouseButtonPress:
            altAloneIn_ = nullptr;
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!o->isWidgetType()) return false;
            if (auto* w = static_cast<QWidget*>(o); QComboBox* list = ListOfPopup(w->window())) {
                // A key comes first to the popup's focused control; passed on to its parents, it is
                // the same key.
                if (w != (w->window()->focusWidget() ? w->window()->focusWidget() : w->window())) return false;
                return InPopup(w->window(), list, static_cast<QKeyEvent*>(e));
            }
            if (e->type() != QEvent::KeyPress) return false;
            altAloneIn_ = nullptr;
            return Key(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
        default:
            return false;
        }
    }

private:
    // A key in `popup`, a list's popup. F10, or Alt pressed and released in it with no other key,
    // starts the walk of the menu bar as it does anywhere else: the popup closes first, without a
    // choice, and the walk then has the keys. Every other key is the popup's.
    bool InPopup(QWidget* popup, QComboBox* list, QKeyEvent* key) {
        const bool press = key->type() == QEvent::KeyPress;
        if (press && !key->isAutoRepeat()) {
            const bool alone =
                key->key() == Qt::Key_Alt && !(key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier));
            altAloneIn_ = alone ? popup : nullptr;
        }
        const bool walk = press ? IsF10(key) : key->key() == Qt::Key_Alt && altAloneIn_ == popup;
        TMainMenu* bar = MenuBarOf(list->window());
        if (!walk || !bar) return false;
        altAloneIn_ = nullptr;
        list->hidePopup();
        if (!bar->Walking()) bar->ToggleWalk();
        key->accept();
        return true;
    }

    bool Key(QWidget* w, QKeyEvent* key) {
        QWidget* window = w->window();
        // A key comes first to the window's focus control, or to the window itself where none has
        // the focus; the same key passed on to a parent is not looked at again. The window need not
        // be the active one: a desktop without a window manager sends keys to an inactive window.
        if (w != (window->focusWidget() ? window->focusWidget() : window) || !RestOf(window)) return false;
        // While the menu bar holds the keyboard, its walk has the keys.
        if (qobject_cast<QMenuBar*>(w)) return false;
        // F10 alone, whatever control has the focus, starts a walk of the menu bar.
        if (IsF10(key))
            if (TMainMenu* bar = MenuBarOf(window)) {
                bar->ToggleWalk();
                key->accept();
                return true;
            }
        const bool tab = IsTab(key);
        const bool unseen = window->isVisible() && !InSight(w);
        if (!tab && !unseen) {
            // A help text's keys (copying) change nothing, and a modifier alone does nothing yet.
            if (IsModifier(key) || w == RestOf(window) || dynamic_cast<TMemo*>(w)) return false;
            switch (SeenNow(w)) {
            case Seen::Whole:
                return false;
            case Seen::Part:
                // The user sees the control the key is for: the key acts, on the control shown whole,
                // so that what it changes is seen.
                ScrollIntoView(w, kKeysMargin);
                return false;
            case Seen::Nothing:
                // A key meant for a control its frame was scrolled away from changes nothing the
                // user cannot see: it brings the control into view, and the next key acts.
                ScrollIntoView(w, kKeysMargin);
                key->accept();
                return true;
            }
        }
        // A key meant for a control the user cannot see reaches none; Tab then walks on from the rest.
        if (unseen) RestFocus(window);
        if (tab) MoveFocus(window, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        key->accept();
        return true;
    }

    // The popup Alt is held in, with no other key or press since; none once that popup closes.
    QPointer<QWidget> altAloneIn_;
};

}  // namespace

QObject* NewPressRule(QObject* parent) { return new PressRule(parent); }
QObject* NewKeyRules(QObject* parent) { return new KeyRules(parent); }

}  // namespace ui
