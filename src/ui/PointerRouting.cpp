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

// A mouse event that can carry the mark Qt gives the press that makes a double click.
class RoutedMouse : public QMouseEvent {
public:
    using QMouseEvent::QMouseEvent;
    void MarkDoubleClick() { m_doubleClick = true; }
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
        RoutedMouse routed(mouse->type(), cell, cell, global, mouse->button(), mouse->buttons(), mouse->modifiers(),
                           mouse->pointingDevice());
        // The press that makes a double click goes on as one: Qt hands it to no control, but records
        // from it which control the button went down on, and sends that control the double click
        // that follows and the release. Dropped, the release would reach no control (a button left
        // drawn down, a scroll bar's arrow held); routed as a plain press, it would reach the control
        // twice (a list's arrow opens its popup, and the double click, in the popup, closes it).
        if (mouse->flags() & Qt::MouseEventCreatedDoubleClick) routed.MarkDoubleClick();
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

}  // namespace

int LogicalPixelOf(int devicePixel, double ratio) {
    int logical = static_cast<int>(std::floor((devicePixel + 0.5) / ratio));
    while (DeviceEdge(logical, ratio) > devicePixel) --logical;
    while (DeviceEdge(logical + 1, ratio) <= devicePixel) ++logical;
    return logical;
}

QObject* NewPointerRouting(QObject* parent) { return new DevicePixelRouting(parent); }

}  // namespace ui
