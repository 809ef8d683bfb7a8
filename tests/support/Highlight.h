// What a user sees highlighted in a picture of a widget.
#pragma once
#include <string>

#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QToolButton>

namespace testing_support {

// A rectangle of a widget, in its logical pixels, in `shot`, the widget grabbed at its device pixels.
inline QRect DevicePixels(const QImage& shot, const QRectF& r) {
    const qreal scale = shot.devicePixelRatio();
    return QRectF(r.topLeft() * scale, r.size() * scale).toAlignedRect() & shot.rect();
}

// Whether a rectangle of a widget is drawn highlighted in `shot`: a quarter of it or more filled
// with the highlight colour.
inline bool Lit(const QImage& shot, const QRect& r, const QColor& highlight) {
    const QRect device = DevicePixels(shot, r);
    int filled = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) filled += shot.pixel(x, y) == highlight.rgb();
    return !device.isEmpty() && filled * 4 >= device.width() * device.height();
}

// Whether a highlighted rectangle shows a sign drawn over its highlight: in its middle half, where
// no frame of the highlight reaches, an eighth of the pixels or more stand out from the highlight
// colour. A sign at any scale covers about a third of it; a bare highlight none.
inline bool Signed(const QImage& shot, const QRect& r, const QColor& highlight) {
    const QRectF whole(r);
    const QRect middle = DevicePixels(shot, whole.adjusted(whole.width() / 4, whole.height() / 4, -whole.width() / 4, -whole.height() / 4));
    const auto apart = [](int a, int b) { return a > b ? a - b : b - a; };
    int ink = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            ink += apart(qRed(p), highlight.red()) + apart(qGreen(p), highlight.green()) + apart(qBlue(p), highlight.blue()) > 60;
        }
    return !middle.isEmpty() && ink * 8 >= middle.width() * middle.height();
}

// The "»" button a menu bar too narrow for all its items shows, and its list of those items.
inline QToolButton* ExtensionOf(const QMenuBar* bar) {
    return bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
}

// Whether the bar has no room for `item`: the list behind its "»" button holds it.
inline bool HiddenOnBar(const QMenuBar* bar, QAction* item) {
    const QToolButton* button = ExtensionOf(bar);
    return button && button->isVisible() && button->menu() && button->menu()->actions().contains(item);
}

// What the user sees of a walk of the menu bar: the items the bar draws highlighted, the "»"
// button drawn highlighted with its sign (">>", or ">>(no sign)" for a bare highlight), and the
// items drawn highlighted in the list behind it, if it is open where the screen shows it.
// "bar[Files] ", ">> list[Enemies] ".
inline std::string SeenOnBar(QMenuBar* bar) {
    std::string seen;
    const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    for (QAction* a : bar->actions())
        if (!HiddenOnBar(bar, a) && Lit(shot, bar->actionGeometry(a), highlight))
            seen += "bar[" + a->text().toStdString() + "] ";
    QToolButton* button = ExtensionOf(bar);
    if (!button) return seen;
    const QColor buttonHighlight = button->palette().color(QPalette::Highlight);
    if (Lit(shot, button->geometry(), buttonHighlight))
        seen += Signed(shot, button->geometry(), buttonHighlight) ? ">> " : ">>(no sign) ";
    QMenu* list = button->menu();
    if (list && list->isVisible()) {
        seen += "list";
        if (!list->screen()->geometry().contains(list->geometry())) seen += "(off screen)";
        const QImage rows = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QAction* a : list->actions())
            if (Lit(rows, list->actionGeometry(a), list->palette().color(QPalette::Highlight)))
                seen.append("[").append(a->text().toStdString()).append("]");
        seen += " ";
    }
    return seen;
}

// What the user should see with the walk on `item`.
inline std::string ShowsOnBar(const QMenuBar* bar, QAction* item) {
    const std::string text = item->text().toStdString();
    return HiddenOnBar(bar, item) ? ">> list[" + text + "] " : "bar[" + text + "] ";
}

}  // namespace testing_support
