#include "WindowPlace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

bool Holds(const Box& b, int x, int y) {
    return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where QRect::center() puts the middle of `length` pixels from `start`: halfway between the first
// and the last, rounded toward zero.
int Centre(int start, int length) { return static_cast<int>((2LL * start + length - 1) / 2); }

// Qt counts a window's place and its length in device pixels each on its own, as the logical
// value times the ratio rounded to the nearest pixel, a half upwards.
int Device(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

// Qt gives the screen's free area and a frame's margins in logical pixels the other way round:
// each device value divided by the ratio and rounded so. At a ratio above 1 a logical value so
// stands for one of several device values: the least and the most of them.
int Least(int logical, double ratio) { return static_cast<int>(std::ceil((logical - 0.5) * ratio)); }
int Most(int logical, double ratio) { return static_cast<int>(std::ceil((logical + 0.5) * ratio)) - 1; }

// One axis, counted from the screen's edge: the window's place and length fitted within the free
// span from `from`, `length` long, with the frame reaching `before` and `after` out of it, and the
// window no shorter than `least`.
std::pair<int, int> FitAxis(int at, int size, int from, int length, double ratio, int before, int after,
                            int least) {
    // The device pixels surely free: from the furthest the span can start to the nearest it can
    // end, and never before the screen's own edge.
    const int start = std::max(0, Most(from, ratio));
    const int end = std::max(0, Least(from, ratio)) + Least(length, ratio);
    // The frame reaching as far out as its logical margins allow.
    const int lead = before > 0 ? Most(before, ratio) : 0;
    const int trail = after > 0 ? Most(after, ratio) : 0;
    const auto startsIn = [&](int a) { return Device(a, ratio) - lead >= start; };
    const auto endsIn = [&](int a, int s) { return Device(a, ratio) + Device(s, ratio) + trail <= end; };
    // Moved toward the span and shrunk to it in logical pixels first, then a pixel at a time where
    // an edge still falls outside it in device pixels: forward off the start, then back off the
    // end where the start allows, else shrunk. A window that cannot shrink enough keeps its start
    // within the span.
    least = std::max(1, least);
    size = std::max(least, std::min(size, length - before - after));
    at = std::clamp(at, from + before, std::max(from + before, from + length - after - size));
    for (int step = 0; step <= length && !startsIn(at); ++step) ++at;
    while (!endsIn(at, size)) {
        if (startsIn(at - 1))
            --at;
        else if (size > least)
            --size;
        else
            break;
    }
    return {at, size};
}

// Where `r` lies counted from `origin`, the top left corner of its screen, and back.
Box From(const QRect& r, QPoint origin) {
    return {r.x() - origin.x(), r.y() - origin.y(), r.width(), r.height()};
}
QRect To(const Box& b, QPoint origin) { return {b.x + origin.x(), b.y + origin.y(), b.width, b.height}; }

// How far the frame of top-level `window` reaches out from it; none before a window manager has
// framed it.
FrameMargins MarginsOf(const QWidget& window) {
    const QRect place = window.geometry();
    const QRect frame = window.frameGeometry();
    return {place.left() - frame.left(), place.top() - frame.top(), frame.right() - place.right(),
            frame.bottom() - place.bottom()};
}

bool Unframed(const FrameMargins& m) { return m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0; }

// The window whose screen top-level `window` is fitted within: for a dialog, the window it opens
// over; else itself.
const QWidget& Over(const QWidget& window) {
    return window.parentWidget() ? *window.parentWidget()->window() : window;
}

// Fits its window once when the window's QWindow is first exposed, and goes.
class FitWhenFramed : public QObject {
public:
    FitWhenFramed(QWidget& window, QWindow& handle, std::function<void()> framed, void (*fit)(QWidget&))
        : QObject(&handle), window_(&window), framed_(std::move(framed)), fit_(fit) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* handle = static_cast<QWindow*>(parent());
        if (o == handle && e->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            // Without a window manager, or under one that draws no frame, the window stands as it
            // was fitted, or as the program placed it since.
            if (window_ && window_->frameGeometry() != window_->geometry()) {
                if (framed_) framed_();
                fit_(*window_);
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> framed_;
    void (*fit_)(QWidget&);
};

}  // namespace

int ScreenFor(const Box& window, const std::vector<Box>& screens) {
    if (screens.empty()) return -1;
    const bool empty = window.width <= 0 || window.height <= 0;
    const int cx = empty ? window.x : Centre(window.x, window.width);
    const int cy = empty ? window.y : Centre(window.y, window.height);
    if (Holds(screens.front(), cx, cy)) return 0;
    int overlapped = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (Holds(screens[i], cx, cy)) return static_cast<int>(i);
        if (Overlap(screens[i], window)) overlapped = static_cast<int>(i);
    }
    return overlapped;
}

Box FitWithin(const Box& window, const Box& free, double ratio, const FrameMargins& frame, const LeastSize& least) {
    const auto [x, width] =
        FitAxis(window.x, window.width, free.x, free.width, ratio, frame.left, frame.right, least.width);
    const auto [y, height] =
        FitAxis(window.y, window.height, free.y, free.height, ratio, frame.top, frame.bottom, least.height);
    return {x, y, width, height};
}

QScreen* ScreenFor(const QRect& window, const QList<QScreen*>& screens) {
    std::vector<Box> boxes;
    for (const QScreen* s : screens) boxes.push_back(From(s->geometry(), {}));
    const int chosen = ScreenFor(From(window, {}), boxes);
    return screens.isEmpty() ? nullptr : screens.at(std::max(0, chosen));
}

QRect FitOn(const QScreen& screen, const QRect& window, const FrameMargins& frame, QSize least) {
    const QPoint origin = screen.geometry().topLeft();
    const Box free = From(screen.availableGeometry(), origin);
    return To(FitWithin(From(window, origin), free, screen.devicePixelRatio(), frame, {least.width(), least.height()}),
              origin);
}

int WidthWithin(const QWidget& window, int width) {
    const QScreen* screen = Over(window).screen();
    if (!screen) return width;
    const QRect place = window.geometry();
    const QRect fitted = FitOn(*screen, QRect(place.topLeft(), QSize(width, place.height())), MarginsOf(window));
    return std::min(width, fitted.width());
}

void FitOnScreen(QWidget& window) {
    const QWidget* over = &Over(window);
    const QScreen* screen = over->screen();
    if (!screen) return;
    const FrameMargins margins = MarginsOf(window);
    QRect place = window.geometry();
    if (auto* sized = dynamic_cast<TakesRoom*>(&window)) {
        // A window manager frames a dialog as it framed the window beneath: taking its room with
        // that frame counted, the dialog keeps its size once framed.
        const FrameMargins expected = Unframed(margins) && over != &window ? MarginsOf(*over) : margins;
        sized->TakeRoom(FitOn(*screen, screen->availableGeometry(), expected).size());
        const QPoint centre = place.center();
        place.setSize(window.size());
        place.moveCenter(centre);
    }
    // A window of a fixed size keeps it, whatever its layout would need.
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint()).boundedTo(window.maximumSize());
    const QRect fitted = FitOn(*screen, place, margins, least);
    if (fitted != window.geometry()) window.setGeometry(fitted);
}

void PlaceOverTheWindow(QWidget& dialog) {
    if (const QWidget* window = dialog.parentWidget()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(window->window()->frameGeometry().center());
        dialog.move(frame.topLeft());
    }
    FitOnScreen(dialog);
}

void FitOnceFramed(QWidget& window, std::function<void()> framed, void (*fit)(QWidget&)) {
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(new FitWhenFramed(window, *handle, std::move(framed), fit));
}

}  // namespace ui
