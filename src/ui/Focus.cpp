// Where the keyboard rests in a window: the focus rest of a window, the control a menu bar gives
// the keyboard back to, the Tab walk over the controls the user sees, and the rules that keep the
// focus on what the user sees (a window made smaller, a control hidden, the focus given back by Qt)
// and the frames on the focus the user moves.
#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QPointer>

#include "Controls.h"
#include "InputRules.h"
#include "InputRulesPrivate.h"
#include "MenuBar.h"

namespace ui {

namespace {

// The focus rests of the windows that have one; a rest that goes leaves its place empty.
std::vector<QPointer<QWidget>>& Rests() {
    static std::vector<QPointer<QWidget>> rests;
    return rests;
}

// The control each menu bar took the keyboard from, which gets it back when the bar's walk ends.
struct BarReturn {
    QPointer<QWidget> bar, to;
};

BarReturn& BarReturnOf(const QWidget* bar) {
    static std::vector<BarReturn> returns;
    returns.erase(std::remove_if(returns.begin(), returns.end(), [](const BarReturn& r) { return r.bar.isNull(); }),
                  returns.end());
    for (BarReturn& r : returns)
        if (r.bar == bar) return r;
    return returns.emplace_back(BarReturn{const_cast<QWidget*>(bar), nullptr});
}

bool TabStop(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
           w->isEnabled() && InSight(w);
}

// Tab stops come in the order their controls were made, the order of Qt's focus chain.
QWidget* NextTabStop(QWidget* window, QWidget* from, bool forward) {
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (TabStop(w, window)) return w;
    return nullptr;
}

// Gives `to` the focus, also in a window that is not the active one.
void FocusOn(QWidget* to, Qt::FocusReason reason) {
    // A window that is not the active one only notes where its focus is and tells no control: the
    // control it leaves is told here, so that a list decides its typing and looks as a list left,
    // as when the window is active.
    QWidget* from = to->window()->focusWidget();
    to->setFocus(reason);
    if (from && from != to && !to->window()->isActiveWindow() && !from->hasFocus()) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(from, &out);
    }
}

// Gives the focus of `window` to its rest where the control that holds it is one the user no
// longer sees; true where it did.
bool RestFocusIfUnseen(QWidget* window) {
    QWidget* rest = RestOf(window);
    QWidget* focus = window->focusWidget();
    if (!rest || !focus || focus == rest || InSight(focus)) return false;
    FocusOn(rest, Qt::OtherFocusReason);
    return true;
}

}  // namespace

QWidget* RestOf(const QWidget* window) {
    if (!window) return nullptr;
    for (const QPointer<QWidget>& rest : Rests())
        if (rest && rest->window() == window) return rest;
    return nullptr;
}

TMainMenu* MenuBarOf(const QWidget* window) {
    return window ? window->findChild<TMainMenu*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SetFocusRest(QWidget* rest) {
    auto& rests = Rests();
    rests.erase(std::remove_if(rests.begin(), rests.end(), [](const QPointer<QWidget>& r) { return r.isNull(); }),
                rests.end());
    rests.emplace_back(rest);
    FocusOn(rest, Qt::OtherFocusReason);
}

bool RestFocus(QWidget* window) {
    QWidget* rest = RestOf(window);
    if (!rest) return false;
    FocusOn(rest, Qt::OtherFocusReason);
    return true;
}

void RestFocusFrom(QWidget* area) {
    QWidget* window = area->window();
    QWidget* rest = RestOf(window);
    QWidget* focus = window->focusWidget();
    // While the menu bar holds the keyboard, what counts is the control it will give it back to:
    // a page opened by the bar's walk would otherwise get its list back focused.
    if (qobject_cast<QMenuBar*>(focus)) focus = BarReturnOf(focus).to;
    if (rest && focus && focus != rest && (focus == area || area->isAncestorOf(focus)))
        FocusOn(rest, Qt::OtherFocusReason);
}

void KeyboardBackFromMenuBar(QWidget* bar) {
    QWidget* to = BarReturnOf(bar).to;
    if (to && InSight(to))
        to->setFocus(Qt::MenuBarFocusReason);
    else if (!RestFocus(bar->window()))
        bar->clearFocus();
}

bool MoveFocus(QWidget* window, bool forward) {
    QWidget* rest = RestOf(window);
    if (!rest) return false;
    // Qt asks for the next control when it hides the one with the focus: the user chose neither.
    if (RestFocusIfUnseen(window)) return true;
    QWidget* focus = window->focusWidget();
    if (QWidget* to = NextTabStop(window, focus ? focus : rest, forward)) {
        FocusOn(to, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // An inactive window only notes where its focus is: its frames show the control all the same.
        ScrollIntoView(to, kKeysMargin);
    }
    return true;
}

namespace {

// Keeps the focus on what the user sees as the window changes, and the frames on the focus the user
// moves.
class FocusRules : public QObject {
public:
    explicit FocusRules(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { Changed(old, now); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::FocusIn:
            reason_ = static_cast<QFocusEvent*>(e)->reason();
            return false;
        case QEvent::Resize:
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
                // The edge of a window made smaller may come over the control that has the focus.
                // The window lays out its frames on its own resize, after this: the control is
                // judged once it has.
                auto* window = static_cast<QWidget*>(o);
                if (RestOf(window))
                    QMetaObject::invokeMethod(window, [window] { RestFocusIfUnseen(window); }, Qt::QueuedConnection);
            }
            return false;
        case QEvent::Hide:
            // A control hidden with the focus in it, whether its window is active or not (a dialog
            // may be open): the rest takes the focus before Qt hands it to the next control in its
            // chain, or gives it back there once the window is active again.
            if (!e->spontaneous() && o->isWidgetType())
                if (auto* w = static_cast<QWidget*>(o); !w->isWindow()) RestFocusFrom(w);
            return false;
        default:
            return false;
        }
    }

private:
    void Changed(QWidget* old, QWidget* now) {
        if (!now) return;
        // A menu bar that takes the keyboard from a control of its window gives it back there.
        if (qobject_cast<QMenuBar*>(now)) {
            if (old && old->window() == now->window()) BarReturnOf(now).to = old;
            return;
        }
        QWidget* window = now->window();
        QWidget* rest = RestOf(window);
        if (!rest || now == rest) return;
        // Qt gives a window it activates back to a control it may no longer show, which is not
        // the user's choice.
        if (!InSight(now)) {
            FocusOn(rest, Qt::OtherFocusReason);
            return;
        }
        // The window getting the keyboard back (activated again, a popup or the menu bar closed)
        // hands it to the control that had it: the frames stay where the user scrolled them.
        if (reason_ == Qt::ActiveWindowFocusReason || reason_ == Qt::PopupFocusReason ||
            reason_ == Qt::MenuBarFocusReason)
            return;
        // A help text takes the focus only from a click on what its frame shows of it, to select
        // in it: a frame that moved would slide the text away under the pointer.
        if (dynamic_cast<TMemo*>(now)) return;
        const bool byKeys = reason_ == Qt::TabFocusReason || reason_ == Qt::BacktabFocusReason;
        // A control reached by keys shows with some of what lies around it, as Qt's own Tab walk does.
        ScrollIntoView(now, byKeys ? kKeysMargin : 0);
    }

    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

}  // namespace

QObject* NewFocusRules(QObject* parent) { return new FocusRules(parent); }

}  // namespace ui
