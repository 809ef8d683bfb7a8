#include "WindowSize.h"

#include <xcb/xproto.h>

#include "DevicePixels.h"

namespace ui {

void TakeCoveringSize(const QWindow* window, const QByteArray& eventType, void* message) {
    if (!window || !message || eventType != QByteArrayLiteral("xcb_generic_event_t")) return;
    // The top bit marks an event another client sent, as a window manager sends one.
    const int kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
    if (kind != XCB_CONFIGURE_NOTIFY) return;
    auto* configure = static_cast<xcb_configure_notify_event_t*>(message);
    if (configure->window != window->winId()) return;
    // Qt reads the size from this same event once its handlers have seen it.
    const double ratio = window->devicePixelRatio();
    configure->width = static_cast<uint16_t>(CoveringDeviceLength(configure->width, ratio));
    configure->height = static_cast<uint16_t>(CoveringDeviceLength(configure->height, ratio));
}

}  // namespace ui
