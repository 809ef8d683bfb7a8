#include "WindowSize.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xproto.h>

#include "DevicePixels.h"

namespace ui {

namespace {

// The top-level window of the application whose X window is `id`; none where it is no such one.
// A window Qt has not made on the server yet (no handle) cannot be it, and asking its id would
// make it.
QWindow* TopLevelWindow(xcb_window_t id) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->winId() == id) return w;
    return nullptr;
}

class CoveringSizes : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (!message || eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
        // The top bit marks an event another client sent, as a window manager sends one.
        const int kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
        if (kind != XCB_CONFIGURE_NOTIFY) return false;
        auto* configure = static_cast<xcb_configure_notify_event_t*>(message);
        const QWindow* window = TopLevelWindow(configure->window);
        if (!window) return false;
        // Qt reads the size from this same event once the application's filters have seen it. The
        // ratio is that of the screen the window stands on before the event, which it may be
        // leaving for another: Qt, too, turns this event's size into logical pixels with that
        // screen's ratio (it does so before it moves the window to the screen the event places it
        // on), so the covering is worked out as Qt takes the size. On X every screen has the same
        // ratio besides: Qt's scale factor and the desktop's font resolution, from which Qt works
        // out a ratio, hold for all screens alike; only a factor set per screen
        // (QT_SCREEN_SCALE_FACTORS) makes them differ.
        const double ratio = window->devicePixelRatio();
        configure->width = static_cast<uint16_t>(CoveringDeviceLength(configure->width, ratio));
        configure->height = static_cast<uint16_t>(CoveringDeviceLength(configure->height, ratio));
        return false;
    }
};

}  // namespace

void InstallCoveringSizes() {
    static CoveringSizes filter;
    QGuiApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace ui
