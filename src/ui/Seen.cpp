#include "Seen.h"

#include <algorithm>
#include <vector>

#include <QScrollBar>

#include "Controls.h"

namespace ui {

namespace {

// A frame the user sees nothing of: a later frame beside it lies over it.
bool Covered(const QWidget* frame) {
    const QWidget* parent = frame->parentWidget();
    if (!parent) return false;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(frame)) + 1; i > 0 && i < siblings.size(); ++i) {
        auto* later = dynamic_cast<const TScrollBox*>(siblings[i]);
        if (later && !later->isHidden() && later->geometry().intersects(frame->geometry())) return true;
    }
    return false;
}

// A scroll position a frame is judged at instead of its own: its bars' values across and down.
struct Scroll {
    const TScrollBox* frame;
    QPoint at;
};
using Scrolls = std::vector<Scroll>;

// Where `w` stands in its parent: a frame's content stands where the frame's scroll puts it.
QPoint PosIn(const QWidget* w, const Scrolls& scrolls) {
    for (const Scroll& s : scrolls)
        if (s.frame->Content() == w) return -s.at;
    return w->pos();
}

// The frames `w` stands in, innermost first.
std::vector<TScrollBox*> FramesOf(const QWidget* w) {
    std::vector<TScrollBox*> frames;
    for (QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (auto* box = dynamic_cast<TScrollBox*>(a)) frames.push_back(box);
    return frames;
}

// `w`'s origin in the coordinates of `ancestor`, with the frames on the way at `scrolls`.
QPoint OriginIn(const QWidget* w, const QWidget* ancestor, const Scrolls& scrolls) {
    QPoint origin(0, 0);
    for (const QWidget* a = w; a && a != ancestor; a = a->parentWidget()) origin += PosIn(a, scrolls);
    return origin;
}

// What `w` shows of itself, in its own coordinates, with the frames at `scrolls` where given: its
// rectangle clipped by every control it stands in, up to the window, or up to `stop`, whose own
// rectangle no longer clips. Nothing where it is not shown or a frame it stands in is covered.
QRect SeenOf(const QWidget* w, const Scrolls& scrolls = {}, const QWidget* stop = nullptr) {
    if (!w->isVisible()) return {};
    QRect seen = w->rect();
    QPoint origin(0, 0);  // w's origin in the coordinates of a's parent
    for (const QWidget* a = w; !a->isWindow() && a->parentWidget() && a->parentWidget() != stop;
         a = a->parentWidget()) {
        if (dynamic_cast<const TScrollBox*>(a) && Covered(a)) return {};
        origin += PosIn(a, scrolls);
        seen &= a->parentWidget()->rect().translated(-origin);
    }
    return seen;
}

// The part of a frame's view that the controls it stands in leave, up to the view of the frame
// `outer` it stands in (whose scroll moves it) or the window: where its own scroll can show what
// it holds. In the view's coordinates.
QRect ViewOf(const TScrollBox* frame, const TScrollBox* outer) {
    return SeenOf(frame->viewport(), {}, outer ? outer->viewport() : nullptr);
}

// Where a frame's bar along one direction goes, from `value`, to show [lo, hi) of its content whole
// within [viewLo, viewHi) of its view, with `margin` around it where the view has room: the nearest
// such place; content longer than the view shows its start.
int ShowAlong(int value, int lo, int hi, int viewLo, int viewHi, int margin) {
    const int m = std::clamp((viewHi - viewLo - (hi - lo)) / 2, 0, margin);
    if (lo - m < value + viewLo) return lo - m - viewLo;
    if (hi + m > value + viewHi) return std::min(lo - m - viewLo, hi + m - viewHi);
    return value;
}

// Where the frames `w` stands in scroll to show it, innermost first: each brings it whole into
// the part of its view that the controls around that view leave, as far as its bars reach; a
// direction a frame has no bar for stays as it is.
Scrolls PlanToShow(const QWidget* w, int margin) {
    Scrolls plan;
    const std::vector<TScrollBox*> frames = FramesOf(w);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const TScrollBox* box = frames[i];
        const QRect view = ViewOf(box, i + 1 < frames.size() ? frames[i + 1] : nullptr);
        const QRect r(OriginIn(w, box->Content(), plan), w->size());
        const auto along = [&](const QScrollBar* bar, Qt::ScrollBarPolicy policy, int lo, int hi, int viewLo,
                               int viewHi) {
            if (policy == Qt::ScrollBarAlwaysOff || viewHi <= viewLo) return bar->value();
            return std::clamp(ShowAlong(bar->value(), lo, hi, viewLo, viewHi, margin), bar->minimum(),
                              bar->maximum());
        };
        plan.push_back({box,
                        QPoint(along(box->horizontalScrollBar(), box->horizontalScrollBarPolicy(), r.left(),
                                     r.left() + r.width(), view.left(), view.left() + view.width()),
                               along(box->verticalScrollBar(), box->verticalScrollBarPolicy(), r.top(),
                                     r.top() + r.height(), view.top(), view.top() + view.height()))});
    }
    return plan;
}

}  // namespace

QRect SeenPart(const QWidget* w) { return SeenOf(w); }

Seen SeenNow(const QWidget* w) {
    const QRect seen = SeenOf(w);
    return seen == w->rect() ? Seen::Whole : seen.isEmpty() ? Seen::Nothing : Seen::Part;
}

bool InSight(const QWidget* w) {
    const QRect seen = SeenOf(w, PlanToShow(w, 0));
    if (seen.isEmpty()) return false;
    // Along a direction a frame scrolls, a control longer than that frame's view is in sight
    // filling the view.
    QSize room = w->size();
    const std::vector<TScrollBox*> frames = FramesOf(w);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QRect view = ViewOf(frames[i], i + 1 < frames.size() ? frames[i + 1] : nullptr);
        if (frames[i]->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            room.setWidth(std::min(room.width(), view.width()));
        if (frames[i]->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            room.setHeight(std::min(room.height(), view.height()));
    }
    return seen.width() >= room.width() && seen.height() >= room.height();
}

void ScrollIntoView(QWidget* w, int margin) {
    for (const Scroll& s : PlanToShow(w, margin)) {
        s.frame->horizontalScrollBar()->setValue(s.at.x());
        s.frame->verticalScrollBar()->setValue(s.at.y());
    }
}

}  // namespace ui
