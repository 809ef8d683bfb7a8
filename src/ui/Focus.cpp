// Where the keyboard rests in a window: the focus rest of a window, the control a menu bar gives
// the keyboard back to, and the Tab walk over the controls the user sees.
#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QPointer>

#include "InputRules.h"
#include "MenuBar.h"
#include "Rules.h"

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

void BarTookKeyboard(QWidget* bar, QWidget* from) { BarReturnOf(bar).to = from; }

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

bool RestFocusIfUnseen(QWidget* window) {
    QWidget* rest = RestOf(window);
    QWidget* focus = window->focusWidget();
    if (!rest || !focus || focus == rest || InSight(focus)) return false;
    FocusOn(rest, Qt::OtherFocusReason);
    return true;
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

}  // namespace ui
