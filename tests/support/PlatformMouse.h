// The mouse as the window system reports it: events at one device pixel of a window, handed to Qt
// as the platform hands them, so that Qt itself finds the double clicks (by their times) and the
// application's input rules see them as they see a user's.
#pragma once
#include <QPoint>
#include <QPointF>
#include <QTest>
#include <QWindow>

namespace testing_support {

// Where the platform reports device pixel `device` of a window: the pixel divided by the scale in
// the window, and on the screen the window's own device origin plus the pixel, divided by the
// scale. At a fractional scale a window may stand at a device pixel that is no whole logical one.
struct Reported {
    QPointF local, global;
};
inline Reported ReportedAt(QWindow* window, QPoint device) {
    const double ratio = window->devicePixelRatio();
    const QPoint origin = (QPointF(window->position()) * ratio).toPoint();
    return {QPointF(device) / ratio, QPointF(origin + device) / ratio};
}

// Far longer than any double-click time: events this far apart never make a double click.
inline constexpr int kApart = 10000;

// A mouse event at one device pixel of the window, as the platform reports it, `after` ms after
// the one before (by default far apart, never part of a double click).
inline void MouseAt(QWindow* window, QPoint device, QEvent::Type type, Qt::MouseButtons buttons,
                    Qt::MouseButton button, int after = kApart) {
    static int time = 0;
    time += after;
    const Reported at = ReportedAt(window, device);
    qt_handleMouseEvent(window, at.local, at.global, buttons, button, type, Qt::NoModifier, time);
}
inline void MoveToDevicePixel(QWindow* window, QPoint device) {
    MouseAt(window, device, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}
// A left click: its press `after` ms after the event before, its release right after the press.
inline void ClickDevicePixel(QWindow* window, QPoint device, int after = kApart) {
    MouseAt(window, device, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, after);
    MouseAt(window, device, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 1);
}

}  // namespace testing_support
