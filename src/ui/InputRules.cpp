#include "InputRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "Controls.h"
#include "MenuBar.h"

namespace ui {

namespace {

// Where logical pixel `logical` of a window starts in device pixels.
int DeviceEdge(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

// The device pixel that holds a window position; a position Qt made by dividing a whole device
// pixel by the ratio comes back to that pixel.
int DevicePixel(double logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 1e-6)); }

// A run of wheel turns that follow one another closely is one gesture, and the whole gesture goes
// where its first turn went: a page scrolled past a focused list goes on scrolling when the list
// comes under the pointer, and only a gesture begun over a focused list steps it. As in web
// browsers, a gesture ends when no turn has come for about a second, when the pointer has moved
// more than a few pixels, or at a press of a mouse button.
class WheelGesture {
public:
    static WheelGesture& Of() {
        static WheelGesture gesture;
        return gesture;
    }

    // A turn arrives at a window, at `at` on the screen, at `time` in milliseconds.
    void Turn(QPointF at, quint64 time) {
        const QPointF moved = at - at_;
        const quint64 gap = time > time_ ? time - time_ : time_ - time;
        if (!going_ || gap > kGapMs || std::abs(moved.x()) + std::abs(moved.y()) > kMovePixels) {
            going_ = true;
            decided_ = false;
            list_ = nullptr;
        }
        at_ = at;
        time_ = time;
    }
    void End() { going_ = false; }

    // The turn being delivered reaches `w` first, the control under the pointer: the first turn of
    // a gesture decides whether the gesture is a focused list's.
    void Reaches(QWidget* w) {
        if (decided_) return;
        decided_ = true;
        for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget())
            if (auto* list = qobject_cast<QComboBox*>(c)) {
                if (list->hasFocus()) list_ = list;
                break;
            }
    }
    bool Delivering() const { return delivering_; }
    void SetDelivering(bool d) { delivering_ = d; }
    bool Turns(const QWidget* list) const { return !delivering_ || list_ == list; }

private:
    static constexpr quint64 kGapMs = 1000;
    static constexpr double kMovePixels = 4;
    bool going_ = false, decided_ = false, delivering_ = false;
    QPointF at_;
    quint64 time_ = 0;
    QPointer<QWidget> list_;
};

// Qt hands a window's mouse and wheel events to the widget under their position rounded to whole
// logical pixels. Above scale factor 1 a device pixel lies at a fraction of a logical pixel, and
// rounding gives the last device pixels of a control to what lies after it and the device pixel
// before it to the control. The event goes on at the logical pixel whose painting covers its
// device pixel, counted from the window's own device origin. Its screen position goes with it:
// inside a popup (a list's, a menu) the widget and the entry under the pointer are found from the
// screen position, and a window may stand at a fraction of a logical pixel on the screen.
class DevicePixelRouting : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        if (e == routed_) return false;
        if (!o->isWindowType()) {
            if (e->type() == QEvent::Wheel && WheelGesture::Of().Delivering() && o->isWidgetType())
                WheelGesture::Of().Reaches(static_cast<QWidget*>(o));
            return false;
        }
        auto* window = static_cast<QWindow*>(o);
        auto* pointer = static_cast<QSinglePointEvent*>(e);
        const double ratio = window->devicePixelRatio();
        const QPointF at = pointer->position();
        const QPointF cell(LogicalPixelOf(DevicePixel(at.x(), ratio), ratio),
                           LogicalPixelOf(DevicePixel(at.y(), ratio), ratio));
        const QPointF global = window->mapToGlobal(cell);
        if (e->type() == QEvent::Wheel) {
            // Every turn goes on routed, also where its position is exact, so that the controls it
            // reaches know which gesture it belongs to.
            auto* wheel = static_cast<QWheelEvent*>(e);
            QWheelEvent routed(cell, global, wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                               wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                               wheel->pointingDevice());
            WheelGesture& gesture = WheelGesture::Of();
            gesture.Turn(global, wheel->timestamp());
            const bool outer = gesture.Delivering();
            gesture.SetDelivering(true);
            const bool taken = Route(window, pointer, routed);
            gesture.SetDelivering(outer);
            return taken;
        }
        if (e->type() == QEvent::MouseButtonPress) WheelGesture::Of().End();
        if (cell == at && global == pointer->globalPosition()) return false;
        auto* mouse = static_cast<QMouseEvent*>(e);
        QMouseEvent routed(mouse->type(), cell, cell, global, mouse->button(), mouse->buttons(), mouse->modifiers(),
                           mouse->pointingDevice());
        return Route(window, pointer, routed);
    }

private:
    // The routed event goes on as the platform's own: Qt hands a wheel turn a control leaves on to
    // the control's parents (a scroll box) only then.
    bool Route(QWindow* window, QInputEvent* original, QInputEvent& routed) {
        routed.setTimestamp(original->timestamp());
        QSpontaneKeyEvent::setSpontaneous(&routed);
        QEvent* const outer = routed_;
        routed_ = &routed;
        qApp->notify(window, &routed);
        routed_ = outer;
        original->setAccepted(routed.isAccepted());
        return true;
    }

    QEvent* routed_ = nullptr;
};

// A press anywhere outside the list being typed in leaves it, also on controls that take no focus
// (buttons drawn as panels, pictures) and on the menu bar, before that control acts.
// The window's menu bar, where it has one that is walked by keys.
TMainMenu* MenuBarOf(const QWidget* window) {
    return window ? window->findChild<TMainMenu*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

class LeaveOnPress : public QObject {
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

// A list's popup stands where the list stood when it opened, and keeps the keyboard and the mouse
// while it is open: the window may be narrowed or lowered over the list meanwhile, its frame
// scrolled away from it, its page hidden. A list that goes out of sight so has its popup closed
// without a choice, and the window's rest takes the keyboard, so that the keys and clicks meant for
// the popup choose nothing. A list that the window's edge already cut when its popup opened keeps
// it until nothing of the list is seen.
class PopupsFollowTheirLists : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::Show:
            if (TComboBox* list = ListOf(w)) {
                list_ = list;
                seen_ = Shown(list);
            }
            return false;
        case QEvent::Resize:
        case QEvent::Move:  // a frame scrolls by moving its content
        case QEvent::Hide:
            // The window lays out its frames on its own resize, after this, and a frame fits its
            // content to its children once the event loop runs: the list is judged once they have.
            if (Open() && !pending_ && (w == list_ || w->isAncestorOf(list_))) {
                pending_ = true;
                QMetaObject::invokeMethod(this, [this] {
                    pending_ = false;
                    CloseIfOutOfSight();
                }, Qt::QueuedConnection);
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A key or a click in the popup before that judgement is judged at once.
            if (Open() && ListOf(w->window()) == list_ && CloseIfOutOfSight()) {
                e->accept();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // The list whose popup `w` is, if it is one.
    static TComboBox* ListOf(QWidget* w) {
        return w->isWindow() && w->windowType() == Qt::Popup ? dynamic_cast<TComboBox*>(w->parentWidget()) : nullptr;
    }
    bool Open() const { return list_ && list_->view()->isVisible(); }

    // Closes the popup where its list went out of sight; true where it did.
    bool CloseIfOutOfSight() {
        if (!Open()) return false;
        // Nothing of it seen: hidden, or wholly outside what its frames and the window show.
        const bool nothing = list_->visibleRegion().isEmpty();
        if (!nothing && Shown(list_)) {
            seen_ = true;
            return false;
        }
        if (!nothing && !seen_) return false;
        list_->hidePopup();
        RestFocusFrom(list_);
        return true;
    }

    QPointer<TComboBox> list_;
    bool seen_ = false;     // whether the user has seen the list since its popup opened
    bool pending_ = false;  // a judgement waits for the event loop
};

// The focus rests of the windows that have one; a rest that goes leaves its place empty.
std::vector<QPointer<QWidget>>& Rests() {
    static std::vector<QPointer<QWidget>> rests;
    return rests;
}

QWidget* RestOf(const QWidget* window) {
    if (!window) return nullptr;
    for (const QPointer<QWidget>& rest : Rests())
        if (rest && rest->window() == window) return rest;
    return nullptr;
}

// The control each menu bar took the keyboard from, which gets it back when the bar's walk ends.
struct BarReturn {
    QPointer<QWidget> bar, to;
};
std::vector<BarReturn>& BarReturns() {
    static std::vector<BarReturn> returns;
    return returns;
}

BarReturn& BarReturnOf(const QWidget* bar) {
    auto& returns = BarReturns();
    returns.erase(std::remove_if(returns.begin(), returns.end(), [](const BarReturn& r) { return r.bar.isNull(); }),
                  returns.end());
    for (BarReturn& r : returns)
        if (r.bar == bar) return r;
    return returns.emplace_back(BarReturn{const_cast<QWidget*>(bar), nullptr});
}

// How much of what lies around a control reached by keys its frame shows, as Qt's own Tab walk.
constexpr int kKeysMargin = 50;

// A frame the user sees nothing of: a later frame beside it lies over it.
bool Covered(const QWidget* frame) {
    const QWidget* parent = frame->parentWidget();
    if (!parent) return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(frame)) + 1; i > 0 && i < siblings.size(); ++i) {
        auto* later = dynamic_cast<const TScrollBox*>(siblings[i]);
        if (later && !later->isHidden() && later->geometry().intersects(frame->geometry())) return true;
    }
    return false;
}

// What the user sees of a control is its rectangle clipped by every control it stands in, up to
// the window: the views of the frames among them show what their scroll brings there.

// A scroll position a frame is judged at instead of its own: its bars' values across and down.
struct Scroll {
    const TScrollBox* frame;
    QPoint at;
};
using Scrolls = std::vector<Scroll>;

// Where `w` stands in its parent: a frame's content stands where the frame's scroll puts it.
QPoint PosIn(const QWidget* w, const Scrolls& scrolls) {
    for (const Scroll& s : scrolls)
        if (s.frame->Content() == w) return -s.at;
    return w->pos();
}

// The frames `w` stands in, innermost first.
std::vector<TScrollBox*> FramesOf(const QWidget* w) {
    std::vector<TScrollBox*> frames;
    for (QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (auto* box = dynamic_cast<TScrollBox*>(a)) frames.push_back(box);
    return frames;
}

// `w`'s origin in the coordinates of `ancestor`, with the frames on the way at `scrolls`.
QPoint OriginIn(const QWidget* w, const QWidget* ancestor, const Scrolls& scrolls) {
    QPoint origin(0, 0);
    for (const QWidget* a = w; a && a != ancestor; a = a->parentWidget()) origin += PosIn(a, scrolls);
    return origin;
}

// What `w` shows of itself, in its own coordinates, with the frames at `scrolls` where given: its
// rectangle clipped by every control it stands in, up to the window, or up to `stop`, whose own
// rectangle no longer clips.
QRect SeenOf(const QWidget* w, const Scrolls& scrolls = {}, const QWidget* stop = nullptr) {
    QRect seen = w->rect();
    QPoint origin(0, 0);  // w's origin in the coordinates of a's parent
    for (const QWidget* a = w; !a->isWindow() && a->parentWidget() && a->parentWidget() != stop;
         a = a->parentWidget()) {
        origin += PosIn(a, scrolls);
        seen &= a->parentWidget()->rect().translated(-origin);
    }
    return seen;
}

// The part of a frame's view that the controls it stands in leave, up to the view of the frame
// `outer` it stands in (whose scroll moves it) or the window: where its own scroll can show what
// it holds. In the view's coordinates.
QRect ViewOf(const TScrollBox* frame, const TScrollBox* outer) {
    return SeenOf(frame->viewport(), {}, outer ? outer->viewport() : nullptr);
}

// Where a frame's bar along one direction goes, from `value`, to show [lo, hi) of its content whole
// within [viewLo, viewHi) of its view, with `margin` around it where the view has room: the nearest
// such place; content longer than the view shows its start.
int ShowAlong(int value, int lo, int hi, int viewLo, int viewHi, int margin) {
    const int m = std::clamp((viewHi - viewLo - (hi - lo)) / 2, 0, margin);
    if (lo - m < value + viewLo) return lo - m - viewLo;
    if (hi + m > value + viewHi) return std::min(lo - m - viewLo, hi + m - viewHi);
    return value;
}

// Where the frames `w` stands in scroll to show it, innermost first: each brings it whole into
// the part of its view that the controls around that view leave, as far as its bars reach; a
// direction a frame has no bar for stays as it is.
Scrolls PlanToShow(const QWidget* w, int margin) {
    Scrolls plan;
    const std::vector<TScrollBox*> frames = FramesOf(w);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const TScrollBox* box = frames[i];
        const QRect view = ViewOf(box, i + 1 < frames.size() ? frames[i + 1] : nullptr);
        const QRect r(OriginIn(w, box->Content(), plan), w->size());
        const auto along = [&](const QScrollBar* bar, Qt::ScrollBarPolicy policy, int lo, int hi, int viewLo,
                               int viewHi) {
            if (policy == Qt::ScrollBarAlwaysOff || viewHi <= viewLo) return bar->value();
            return std::clamp(ShowAlong(bar->value(), lo, hi, viewLo, viewHi, margin), bar->minimum(),
                              bar->maximum());
        };
        plan.push_back({box,
                        QPoint(along(box->horizontalScrollBar(), box->horizontalScrollBarPolicy(), r.left(),
                                     r.left() + r.width(), view.left(), view.left() + view.width()),
                               along(box->verticalScrollBar(), box->verticalScrollBarPolicy(), r.top(),
                                     r.top() + r.height(), view.top(), view.top() + view.height()))});
    }
    return plan;
}

// Whether the user sees `w` once the frames it stands in scroll to it: whole, or, along a
// direction in which it is longer than the view of a frame that scrolls that way, filling that
// view. Where the window's edge cuts a frame, what lies past it that the frame's bar cannot bring
// in is out of sight, as is what the window cuts outside any frame.
bool InSight(const QWidget* w) {
    const QRect seen = SeenOf(w, PlanToShow(w, 0));
    if (seen.isEmpty()) return false;
    QSize room = w->size();
    const std::vector<TScrollBox*> frames = FramesOf(w);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QRect view = ViewOf(frames[i], i + 1 < frames.size() ? frames[i + 1] : nullptr);
        if (frames[i]->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            room.setWidth(std::min(room.width(), view.width()));
        if (frames[i]->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            room.setHeight(std::min(room.height(), view.height()));
    }
    return seen.width() >= room.width() && seen.height() >= room.height();
}

bool TabStop(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
           w->isEnabled() && Shown(w);
}

// Tab stops come in the order their controls were made, the order of Qt's focus chain.
QWidget* NextTabStop(QWidget* window, QWidget* from, bool forward) {
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (TabStop(w, window)) return w;
    return nullptr;
}

// How much of `w` the user sees now: all of it, some of it, or nothing.
enum class FramesShow { Whole, Part, Nothing };
FramesShow InFramesView(const QWidget* w) {
    const QRect seen = SeenOf(w);
    return seen == w->rect() ? FramesShow::Whole : seen.isEmpty() ? FramesShow::Nothing : FramesShow::Part;
}

// Gives `to` the focus. A window that is not the active one only notes where its focus is and
// tells no control: the control it leaves is told here, so that a list decides its typing and
// looks as a list left, as when the window is active.
void Focus(QWidget* to, Qt::FocusReason reason) {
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
    if (!rest || !focus || focus == rest || Shown(focus)) return false;
    Focus(rest, Qt::OtherFocusReason);
    return true;
}

// Keeps the focus on what the user sees, walks Tab stops and scrolls frames to the focus.
class FocusRules : public QObject {
public:
    explicit FocusRules(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { Changed(old, now); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            reason_ = static_cast<QFocusEvent*>(e)->reason();
            return false;
        }
        if (e->type() == QEvent::Resize && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            // The edge of a window made smaller may come over the control that has the focus. The
            // window lays out its frames on its own resize, after this: the control is judged
            // once it has.
            auto* window = static_cast<QWidget*>(o);
            if (RestOf(window))
                QMetaObject::invokeMethod(window, [window] { RestFocusIfUnseen(window); }, Qt::QueuedConnection);
            return false;
        }
        if (e->type() == QEvent::Hide && !e->spontaneous() && o->isWidgetType()) {
            // A control hidden with the focus in it, whether its window is active or not (a dialog
            // may be open): the rest takes the focus before Qt hands it to the next control in its
            // chain, or gives it back there once the window is active again.
            if (auto* w = static_cast<QWidget*>(o); !w->isWindow()) RestFocusFrom(w);
            return false;
        }
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        QWidget* window = w->window();
        // A key comes first to the window's focus control, or to the window itself where none has
        // the focus; the same key passed on to a parent is not looked at again. The window need not
        // be the active one: a desktop without a window manager sends keys to an inactive window.
        if (w != (window->focusWidget() ? window->focusWidget() : window) || !RestOf(window)) return false;
        // While the menu bar holds the keyboard, its walk has the keys.
        if (qobject_cast<QMenuBar*>(w)) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        // F10 alone, whatever control has the focus, starts a walk of the menu bar.
        if (key->key() == Qt::Key_F10 && !(key->modifiers() & ~Qt::KeypadModifier))
            if (TMainMenu* bar = MenuBarOf(window)) {
                bar->ToggleWalk();
                e->accept();
                return true;
            }
        const bool tab = IsTab(key);
        const bool unseen = window->isVisible() && !Shown(w);
        if (!tab && !unseen) {
            // A help text's keys (copying) change nothing, and a modifier alone does nothing yet.
            if (IsModifier(key) || w == RestOf(window) || dynamic_cast<TMemo*>(w)) return false;
            switch (InFramesView(w)) {
            case FramesShow::Whole:
                return false;
            case FramesShow::Part:
                // The user sees the control the key is for: the key acts, on the control shown whole,
                // so that what it changes is seen.
                ScrollIntoView(w, kKeysMargin);
                return false;
            case FramesShow::Nothing:
                // A key meant for a control its frame was scrolled away from changes nothing the
                // user cannot see: it brings the control into view, and the next key acts.
                ScrollIntoView(w, kKeysMargin);
                e->accept();
                return true;
            }
        }
        // A key meant for a control the user cannot see reaches none; Tab then walks on from the rest.
        if (unseen) RestFocus(window);
        if (tab) MoveFocus(window, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        e->accept();
        return true;
    }

private:
    static bool IsModifier(const QKeyEvent* key) {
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

    static bool IsTab(const QKeyEvent* key) {
        return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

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
        if (!Shown(now)) {
            Focus(rest, Qt::OtherFocusReason);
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

int LogicalPixelOf(int devicePixel, double ratio) {
    int logical = static_cast<int>(std::floor((devicePixel + 0.5) / ratio));
    while (DeviceEdge(logical, ratio) > devicePixel) --logical;
    while (DeviceEdge(logical + 1, ratio) <= devicePixel) ++logical;
    return logical;
}

void InstallInputRules() {
    // The filter installed last sees an event first.
    qApp->installEventFilter(new DevicePixelRouting(qApp));
    qApp->installEventFilter(new LeaveOnPress(qApp));
    qApp->installEventFilter(new FocusRules(qApp));
    qApp->installEventFilter(new PopupsFollowTheirLists(qApp));
}

void SetFocusRest(QWidget* rest) {
    auto& rests = Rests();
    rests.erase(std::remove_if(rests.begin(), rests.end(), [](const QPointer<QWidget>& r) { return r.isNull(); }),
                rests.end());
    rests.emplace_back(rest);
    Focus(rest, Qt::OtherFocusReason);
}

bool RestFocus(QWidget* window) {
    QWidget* rest = RestOf(window);
    if (!rest) return false;
    Focus(rest, Qt::OtherFocusReason);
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
        Focus(rest, Qt::OtherFocusReason);
}

void KeyboardBackFromMenuBar(QWidget* bar) {
    QWidget* to = BarReturnOf(bar).to;
    if (to && Shown(to))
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
        Focus(to, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // An inactive window only notes where its focus is: its frames show the control all the same.
        ScrollIntoView(to, kKeysMargin);
    }
    return true;
}

bool WheelTurns(const QWidget* list) { return WheelGesture::Of().Turns(list); }

bool Shown(const QWidget* w) {
    if (!w->isVisible()) return false;
    for (const QWidget* a = w; a && !a->isWindow(); a = a->parentWidget())
        if (dynamic_cast<const TScrollBox*>(a) && Covered(a)) return false;
    return InSight(w);
}

QRect SeenPart(const QWidget* w) { return SeenOf(w); }

void ScrollIntoView(QWidget* w, int margin) {
    for (const Scroll& s : PlanToShow(w, margin)) {
        s.frame->horizontalScrollBar()->setValue(s.at.x());
        s.frame->verticalScrollBar()->setValue(s.at.y());
    }
}

}  // namespace ui
