/*
 * Keeps one shared gesture: Turn() starts or continues it, then the first Reaches() fixes the
 * receiver and the focused list for its later turns.
 */
#include "Wheel.h"

#include <cmath>

#include <QComboBox>
#include <QWidget>

#include "InputRules.h"
#include "ListLike.h"

namespace ui {

WheelGesture& WheelGesture::Of() {
    static WheelGesture gesture;
    return gesture;
}

void WheelGesture::Turn(QPointF at, quint64 time) {
    const QPointF moved = at - at_;
    const quint64 gap = time > time_ ? time - time_ : time_ - time;
    if (!going_ || gap > kGapMs || std::abs(moved.x()) + std::abs(moved.y()) > kMovePixels) {
        going_ = true;
        decided_ = false;
        list_ = nullptr;
        first_ = nullptr;
    }
    // Distance counts from the latest turn, not the first: turns 3 pixels apart stay one gesture
    // however far they drift.
    at_ = at;
    time_ = time;
}

void WheelGesture::Reaches(QWidget* w) {
    if (decided_) return;
    decided_ = true;
    first_ = w;
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget())
        if (QComboBox* list = AsList(c)) {
            // An unfocused list ends the search too, leaving list_ null, so Turns() refuses every
            // list during delivery.
            if (list->hasFocus()) list_ = list;
            break;
        }
}

bool WheelTurns(const QWidget* list) { return WheelGesture::Of().Turns(list); }

}  // namespace ui
