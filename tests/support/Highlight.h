// What a user sees highlighted in a picture of a widget.
#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

namespace testing_support {

// Whether a rectangle of a widget, in its logical pixels, is drawn highlighted in `shot`, the
// widget grabbed at its device pixels: a quarter of it or more filled with the highlight colour.
inline bool Lit(const QImage& shot, const QRect& r, const QColor& highlight) {
    const qreal scale = shot.devicePixelRatio();
    const QRect device = QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toAlignedRect() & shot.rect();
    int filled = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) filled += shot.pixel(x, y) == highlight.rgb();
    return !device.isEmpty() && filled * 4 >= device.width() * device.height();
}

}  // namespace testing_support
