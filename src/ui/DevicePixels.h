#pragma once
#include <cmath>

#include <QRect>
#include <QRectF>

namespace ui {

// Where an edge that falls at `device`, counted in device pixels (a logical edge times the ratio,
// plus where the window stands), lies between whole device pixels: Qt places a widget, clips its
// paint and hands its window's input so, each edge rounded to the nearest pixel boundary, a half
// upwards. The style lays out the focus ring, the pointer routing finds the control under a device
// pixel, and the tests find where a control lies on the screen by this one rule.
inline int DeviceEdge(double device) { return static_cast<int>(std::floor(device + 0.5)); }

// Where logical pixel `logical` of a window starts in device pixels, at `ratio`.
inline int DeviceEdge(int logical, double ratio) { return DeviceEdge(logical * ratio); }

// The device pixels between the edges of `edges`, a rectangle already counted in device pixels.
inline QRect DevicePixels(const QRectF& edges) {
    return QRect(QPoint(DeviceEdge(edges.left()), DeviceEdge(edges.top())),
                 QPoint(DeviceEdge(edges.right()) - 1, DeviceEdge(edges.bottom()) - 1));
}

// The device pixels `logical`, a rectangle of a window in its logical pixels, covers at `ratio`.
inline QRect DevicePixels(const QRect& logical, double ratio) {
    return DevicePixels(QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio));
}

}  // namespace ui
