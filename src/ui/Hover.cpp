#include "Hover.h"

#include <cmath>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Qt learns what lies under the pointer only from the pointer's moves, and gives each control an
// enter and a leave as the pointer crosses it: it counts a control as under the pointer
// (underMouse(), the style's State_MouseOver) from the one to the other. Much can change under a
// resting pointer: a page shown or hidden, a frame scrolled, a popup that held the pointer closed,
// the window moved.
// Qt itself looks again only where the control it last gave a move to is hidden or a control is
// shown under the pointer, and not at all while a page is laid out (PageLayoutHold holds the
// mouse then). So at each such moment this follower queues one look for the window, taken once
// the event loop has done what it is doing: a move where the pointer stands, given to the window
// as the window system gives its moves, makes Qt dispatch the enters and leaves that the change
// calls for, to every control.
class PointerFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            return Pointer(o, e);
        case QEvent::Enter:
            if (o->isWindowType() && e->spontaneous()) NotePointer(o, static_cast<QEnterEvent*>(e));
            if (o->isWidgetType()) Entered(static_cast<QWidget*>(o));
            return false;
        case QEvent::Leave:
            if (o->isWidgetType()) Left(static_cast<QWidget*>(o));
            return false;
        case QEvent::Show:
        case QEvent::Hide:
            if (o->isWidgetType()) ShownOrHidden(static_cast<QWidget*>(o), e->type() == QEvent::Hide);
            return false;
        case QEvent::Move:
            if (o->isWidgetType()) Moved(static_cast<QWidget*>(o));
            return false;
        default:
            return false;
        }
    }

private:
    struct Pending {
        QPointer<QWidget> window;
        // A popup of the window closed: the pointer may have come to it unseen.
        bool popupClosed;
    };

    bool Pointer(QObject* o, QEvent* e) {
        if (o->isWindowType()) {
            // Where the window system puts the pointer, to the device pixel.
            if (e->spontaneous()) NotePointer(o, static_cast<QSinglePointEvent*>(e));
            if (e->type() == QEvent::MouseButtonRelease && afterRelease_) {
                afterRelease_ = false;
                Queue();
            }
            return false;
        }
        // The look's move reaching a control: Qt has dispatched the enters and leaves by now, and
        // the move itself is no user's (the menu bar would move its walk to the item under it).
        if (settling_ && e->type() == QEvent::MouseMove && o->isWidgetType()) {
            if (!reached_) reached_ = static_cast<QWidget*>(o);
            return true;
        }
        return false;
    }

    // The pointer's last event as the window system gave it, and where its window stood then.
    void NotePointer(QObject* window, const QSinglePointEvent* e) {
        at_ = e->globalPosition();
        in_ = static_cast<QWindow*>(window);
        local_ = e->position();
        inAt_ = in_->position();
    }

    // Controls Qt has told the pointer entered them, outermost first, until told it left.
    void Entered(QWidget* w) {
        Left(w);
        entered_.emplace_back(w);
    }
    void Left(QWidget* w) {
        std::erase_if(entered_, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
    }

    void ShownOrHidden(QWidget* w, bool hidden) {
        if (!w->isWindow()) {
            Changed(w->window(), false);
        } else if (hidden && w->windowType() == Qt::Popup) {
            QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : QApplication::activeWindow();
            Changed(owner, true);
        }
    }

    void Moved(QWidget* w) {
        // A window moved under a resting pointer (by a window manager, or placing itself) brings
        // other controls under it.
        if (w->isWindow()) {
            Changed(w, false);
            return;
        }
        // A frame scrolls by moving its content in its viewport.
        QWidget* viewport = w->parentWidget();
        auto* frame = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (frame && frame->widget() == w) Changed(w->window(), false);
    }

    void Changed(QWidget* window, bool popupClosed) {
        if (!window || !window->isVisible() || window->windowType() == Qt::Popup) return;
        bool known = false;
        for (Pending& p : pending_)
            if (p.window == window) {
                p.popupClosed |= popupClosed;
                known = true;
            }
        if (!known) pending_.push_back({window, popupClosed});
        Queue();
    }

    void Queue() {
        if (queued_) return;
        queued_ = true;
        QMetaObject::invokeMethod(this, [this] { SettleAll(); }, Qt::QueuedConnection);
    }

    void SettleAll() {
        queued_ = false;
        // A button held down keeps the pointer with the control it went down on, and Qt's own
        // grabs decide meanwhile: the look waits for the release.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            afterRelease_ = true;
            return;
        }
        const std::vector<Pending> windows = std::exchange(pending_, {});
        // An open popup holds the pointer; its closing is a moment of its own.
        if (QApplication::activePopupWidget() || QWidget::mouseGrabber()) return;
        for (const Pending& p : windows)
            if (p.window && p.window->isVisible()) Settle(p.window, p.popupClosed);
    }

    void Settle(QWidget* window, bool popupClosed) {
        QWindow* handle = window->windowHandle();
        if (!handle) return;
        // The control the pointer is over, as Qt has it once told; none where the pointer is
        // outside the window.
        QWidget* under = nullptr;
        // Qt counts the window as under the pointer from the pointer's entering it to its leaving
        // it, which it is told of; only a popup that held the pointer may have kept it unseen. On
        // X each asking for the pointer is a round trip to the server, so the pointer is asked for
        // only where it may be over the window.
        if (popupClosed || window->underMouse()) {
            QPointF at = QCursor::pos();
            // QCursor rounds to whole logical pixels, which above scale 1 may take the pointer to
            // the pixel beside the one it is painted over. The last event of the pointer has its
            // device pixel, as the input rules route it; where the pointer has stayed by it, the
            // look goes there.
            if (std::abs(at_.x() - at.x()) <= 1 && std::abs(at_.y() - at.y()) <= 1) at = at_;
            if (Over(handle, at)) {
                QPointF local = handle->mapFromGlobal(at);
                // The window's place on the screen is rounded to whole logical pixels, and above
                // scale 1 a point mapped from the screen may fall a device pixel off. Where the
                // last event was the window's own, the look goes to the device pixel it had there,
                // carried by as much as the window has moved since the other way: the pointer
                // stayed where it was on the screen, so it stands elsewhere in a moved window.
                if (at == at_ && in_ == handle) {
                    const double ratio = handle->devicePixelRatio();
                    local = QPointF(std::round(local_.x() * ratio), std::round(local_.y() * ratio)) / ratio +
                            QPointF(inAt_ - handle->position());
                }
                QMouseEvent move(QEvent::MouseMove, local, local, at, Qt::NoButton, Qt::NoButton,
                                 QGuiApplication::keyboardModifiers());
                settling_ = true;
                reached_ = nullptr;
                QApplication::sendEvent(handle, &move);
                settling_ = false;
                under = reached_;
                // Qt gave the move to no control (a dialog blocks the window): it still decides.
                if (!under) return;
            }
        }
        // Qt dispatches a leave from the control it last gave a move to, and that may not be the
        // one it counts as under the pointer: a list's typing field that had the pointer is
        // deleted once the list is left, and a popup that took the pointer from a list never gave
        // it back. Each control still counted as under the pointer and not under it is told here
        // that the pointer has left it, innermost first, as Qt tells it.
        const std::vector<QPointer<QWidget>> entered = entered_;
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
            QWidget* w = *it;
            if (!w || w->window() != window || !w->underMouse()) continue;
            if (under && (w == under || w->isAncestorOf(under))) continue;
            TellLeft(w);
        }
        std::erase_if(entered_, [](const QPointer<QWidget>& p) { return p.isNull() || !p->underMouse(); });
    }

    // Whether `at`, on the screen, lies in `handle` and in no other window of the application
    // shown over it.
    static bool Over(QWindow* handle, QPointF at) {
        const QPointF local = handle->mapFromGlobal(at);
        if (local.x() < 0 || local.y() < 0 || local.x() >= handle->width() || local.y() >= handle->height())
            return false;
        for (QWindow* other : QGuiApplication::topLevelWindows())
            if (other != handle && other->isVisible() && QRectF(other->geometry()).contains(at)) return false;
        return true;
    }

    // As Qt tells a control that the pointer has left it; the leave clears its underMouse().
    void TellLeft(QWidget* w) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        if (w->testAttribute(Qt::WA_Hover)) {
            QHoverEvent hover(QEvent::HoverLeave, QPointF(-1, -1), at_, w->mapFromGlobal(at_));
            QApplication::sendEvent(w, &hover);
        }
    }

    std::vector<Pending> pending_;
    std::vector<QPointer<QWidget>> entered_;
    QPointF at_;
    // The window of the pointer's last event, its place there, and where the window stood.
    QPointer<QWindow> in_;
    QPointF local_;
    QPoint inAt_;
    bool queued_ = false;
    bool afterRelease_ = false;
    bool settling_ = false;
    QWidget* reached_ = nullptr;
};

}  // namespace

void FollowPointer() {
    static QPointer<PointerFollower> follower;
    if (follower) return;
    follower = new PointerFollower(qApp);
    qApp->installEventFilter(follower);
}

}  // namespace ui
