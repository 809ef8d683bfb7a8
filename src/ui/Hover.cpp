#include "Hover.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

namespace ui {

namespace {

// Tells a list that Qt still counts as under the pointer where the pointer really is. Qt counts a
// list as under the pointer from the click that opens its popup on: the popup takes the pointer,
// and the leave Qt hands on reaches the window but not the list; a popup closed with the pointer
// elsewhere (over an entry) tells only what lies there. Hiding the list with its page, or showing
// it again, tells it nothing either. Only a list counted as under the pointer has anything to be
// told, and only then is the pointer asked for, since on X each asking is a round trip to the
// server.
void Settle(QComboBox* list) {
    if (!list->underMouse()) return;
    const QPoint pointer = QCursor::pos();
    QWidget* window = list->window();
    // The position comes rounded to logical pixels, which above scale 1 may give the list's last
    // device pixel to the pixel after it: a pointer that close may still be over it.
    const bool over = list->isVisible() && QApplication::topLevelAt(pointer) == window &&
                      list->rect().adjusted(-1, -1, 1, 1).contains(list->mapFromGlobal(pointer));
    if (over) {
        // The pointer rests on the list, and the shade stays. But Qt may not know it is there: a
        // list shown again under a resting pointer, whose text field had the pointer before, is
        // not the widget Qt last gave a move to, and the pointer's next move, landing beside the
        // list, would then not leave it. A move where the pointer stands, through the window as
        // the server's moves come, makes Qt take the list as the widget under the pointer.
        QWindow* handle = window->windowHandle();
        if (!handle || QApplication::activePopupWidget() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
        const QPointF at = handle->mapFromGlobal(QPointF(pointer));
        QMouseEvent move(QEvent::MouseMove, at, at, QPointF(pointer), Qt::NoButton, Qt::NoButton,
                         QGuiApplication::keyboardModifiers());
        QApplication::sendEvent(handle, &move);
        return;
    }
    // As Qt tells a control that the pointer has left it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list, &leave);
    if (list->testAttribute(Qt::WA_Hover)) {
        QHoverEvent hover(QEvent::HoverLeave, QPointF(-1, -1), QPointF(pointer),
                          list->mapFromGlobal(QPointF(pointer)));
        QApplication::sendEvent(list, &hover);
    }
}

// Sees the moments the pointer may have left a list unseen: the list shown (its page shown again),
// and its popup hidden. Qt finishes showing the page or closing the popup first, with the enter
// and leave it sends itself; the list is settled after that.
class PointerFollower : public QObject {
public:
    static PointerFollower& Of() {
        static PointerFollower* follower = new PointerFollower(qApp);
        return *follower;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            break;
        case QEvent::ChildAdded:
            // The list's popup, made when it is first needed, is a child of the list.
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
                child->installEventFilter(this);
            return false;
        default:
            return false;
        }
        auto* w = static_cast<QWidget*>(o);
        // A list shown, or a popup of a list hidden.
        QComboBox* list = qobject_cast<QComboBox*>(w);
        if (list ? e->type() != QEvent::Show : !(e->type() == QEvent::Hide && w->isWindow())) return false;
        if (!list) list = qobject_cast<QComboBox*>(w->parentWidget());
        if (list && list->underMouse())
            QMetaObject::invokeMethod(list, [list] { Settle(list); }, Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;
};

}  // namespace

void FollowPointer(QComboBox* list) {
    PointerFollower& follower = PointerFollower::Of();
    list->installEventFilter(&follower);
    for (QObject* child : list->children())
        if (child->isWidgetType()) child->installEventFilter(&follower);
}

}  // namespace ui
