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

// How many logical pixels Qt makes of a window's width or height of `device` pixels at `ratio`: the
// nearest whole number, a half upwards.
inline int NearestLogical(int device, double ratio) { return DeviceEdge(device / ratio); }

// The width or height in device pixels a window of `device` pixels is to be taken as, so that its
// picture, painted over the window's logical pixels, reaches its far edge. Qt paints a window's
// picture over its logical size times the ratio, rounded, and at a fractional ratio the nearest
// logical size can end short of the window: 571 logical pixels at 1.75 paint 999 device pixels of
// a window 1000 wide, and its last column keeps whatever the screen showed there before. The
// window is then taken one logical pixel larger, whose picture passes its edge by less than a
// logical pixel, as Qt's own rounding does wherever it comes out above; elsewhere as it is.
inline int CoveringDeviceLength(int device, double ratio) {
    int logical = NearestLogical(device, ratio);
    if (DeviceEdge(logical, ratio) >= device) return device;
    while (DeviceEdge(logical, ratio) < device) ++logical;
    return DeviceEdge(logical, ratio);
}

}  // namespace ui
