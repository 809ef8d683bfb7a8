#include <cmath>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "DevicePixels.h"
#include "InputRules.h"
#include "InputRulesPrivate.h"
#include "Wheel.h"

namespace ui {

namespace {

// `original`, a mouse event the window system handed a window, at another place, with every other
// field Qt sets on it kept. Of Qt 6's constructors only the one taking a Qt::MouseEventSource keeps
// whether a touch made the event (Qt::MouseEventSynthesizedBySystem, ...ByQt): the others make it
// Qt::MouseEventNotSynthesized. The event's point (its id, state, press position, pressure) comes
// from the device's own record of it (QPointingDevicePrivate::pointById), as for the event Qt made
// in QGuiApplicationPrivate::processMouseEvent, which sets the time and the double-click mark once
// the event is made, as this does (the time in Route, beside the spontaneous mark).
class RoutedMouse : public QMouseEvent {
public:
    RoutedMouse(const QMouseEvent& original, const QPointF& at, const QPointF& global)
        : QMouseEvent(original.type(), at, at, global, original.button(), original.buttons(), original.modifiers(),
                      original.source(), original.pointingDevice()) {
        // The double-click mark is QSinglePointEvent's protected m_doubleClick, which flags() reports
        // as Qt::MouseEventCreatedDoubleClick and no constructor takes: Qt sets it on the press whose
        // MouseButtonDblClick it sends right after. QWidgetWindow::handleMouseEvent records from a
        // press so marked which control the button went down on (qt_button_down, below) but hands
        // it to no control, which gets the double click instead.
        m_doubleClick = original.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    }
};

// The device pixel that holds a window position; a position Qt made by dividing a whole device
// pixel by the ratio comes back to that pixel.
int DevicePixel(double logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 1e-6)); }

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
                return SendOnToGestureControl(static_cast<QWidget*>(o), static_cast<QWheelEvent*>(e));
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
            // Every field Qt sets on a wheel event is an argument of this constructor (its source
            // and device among them), but for the time, which Route sets.
            QWheelEvent routed(cell, global, wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                               wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                               wheel->pointingDevice());
            WheelGesture& gesture = WheelGesture::Of();
            gesture.Turn(global, wheel->timestamp());
            const bool outer = gesture.Delivering();
            const Placing placing = placing_;
            gesture.SetDelivering(true);
            placing_ = Placing::Fresh;
            const bool taken = Route(window, pointer, routed);
            gesture.SetDelivering(outer);
            placing_ = placing;
            return taken;
        }
        if (e->type() == QEvent::MouseButtonPress) WheelGesture::Of().End();
        if (cell == at && global == pointer->globalPosition()) return false;
        // The press that makes a double click goes on as one, marked as Qt marks it: Qt hands it to
        // no control, but records from it which control the button went down on (QWidgetWindow::
        // handleMouseEvent keeps it in qt_button_down, the implicit grab that QApplicationPrivate::
        // pickMouseReceiver honours), and sends that control the double click that follows and the
        // release. Dropped, the release would reach no control (a button left drawn down, a scroll
        // bar's arrow held); routed as a plain press, it would reach the control twice (a list's
        // arrow opens its popup, and the double click, in the popup, closes it).
        RoutedMouse routed(*static_cast<QMouseEvent*>(e), cell, global);
        return Route(window, pointer, routed);
    }

private:
    // A turn being delivered reaches control `w`, the control under the pointer first and then the
    // controls it stands in, as long as none takes it. The first turn of a gesture goes on so; a
    // later one goes instead to the control the first reached, at the place the pointer has over
    // it, and on from there as the first went: to the frame or the window that took it. The
    // window's or a frame's scroll may have brought another control under the pointer since, which
    // would take the turn for itself (a frame that Shift pages up and down); Qt's handing the turn
    // on from that control to the ones it stands in is then dropped. A control hidden since, or
    // in another window, takes no more turns: they go to the control under the pointer.
    bool SendOnToGestureControl(QWidget* w, QWheelEvent* e) {
        if (placing_ == Placing::Sent) return true;
        if (placing_ != Placing::Fresh) return false;
        placing_ = Placing::Placed;
        WheelGesture& gesture = WheelGesture::Of();
        gesture.Reaches(w);
        QWidget* to = gesture.Receiver();
        if (!to || to == w || !to->isVisible() || to->window() != w->window()) return false;
        const QWidget* top = w->window();
        QWheelEvent turn(to->mapFrom(top, w->mapTo(top, e->position())), e->globalPosition(), e->pixelDelta(),
                         e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted(),
                         e->source(), e->pointingDevice());
        turn.setTimestamp(e->timestamp());
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(to, &turn);
        e->setAccepted(turn.isAccepted());
        placing_ = Placing::Sent;
        return true;
    }

    // The routed event goes on as the platform's own, with its time and QEvent's spontaneous mark:
    // Qt hands a wheel turn a control leaves on to the control's parents (a scroll box) only then
    // (QApplication::notify), and QWidgetWindow passes the mark on to the event it forwards to the
    // control (QCoreApplication::forwardEvent). QEvent lets only its friends set the mark; QtTest's
    // QSpontaneKeyEvent (qtestspontaneevent.h) is one. The event goes to notify() itself, since
    // QCoreApplication::sendEvent clears the mark.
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
    // Where the turn being delivered stands: not yet at any control, at the control under the
    // pointer, or sent on to the control its gesture's first turn reached.
    enum class Placing { Fresh, Placed, Sent };
    Placing placing_ = Placing::Placed;
};

}  // namespace

int LogicalPixelOf(int devicePixel, double ratio) {
    int logical = static_cast<int>(std::floor((devicePixel + 0.5) / ratio));
    while (DeviceEdge(logical, ratio) > devicePixel) --logical;
    while (DeviceEdge(logical + 1, ratio) <= devicePixel) ++logical;
    return logical;
}

QObject* NewPointerRouting(QObject* parent) { return new DevicePixelRouting(parent); }

}  // namespace ui
