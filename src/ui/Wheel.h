#pragma once
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace ui {

// A run of wheel turns that follow one another closely is one gesture, and the whole gesture goes
// where its first turn went: a page scrolled past a focused list goes on scrolling when the list
// comes under the pointer, and only a gesture begun over a focused list steps it; a gesture that
// scrolls the window sideways goes on scrolling it when a frame comes under the pointer. As in web
// browsers, a gesture ends when no turn has come for about a second, when the pointer has moved
// more than a few pixels, or at a press of a mouse button. The pointer routing tells it of every
// turn a window receives and of the controls the turn reaches.
class WheelGesture {
public:
    static WheelGesture& Of();

    // A turn arrives at a window, at `at` on the screen, at `time` in milliseconds.
    void Turn(QPointF at, quint64 time);
    void End() { going_ = false; }

    // The turn being delivered reaches `w` first, the control under the pointer: the first turn of
    // a gesture decides whether the gesture is a focused list's, and where the later turns go.
    void Reaches(QWidget* w);
    // Where the turns of the gesture go, as its first turn went: the control that turn reached
    // first, whatever the window's or a frame's scroll has brought under the pointer since. None
    // where that control has gone.
    QWidget* Receiver() const { return decided_ ? first_.data() : nullptr; }
    bool Delivering() const { return delivering_; }
    void SetDelivering(bool d) { delivering_ = d; }
    bool Turns(const QWidget* list) const { return !delivering_ || list_ == list; }

private:
    static constexpr quint64 kGapMs = 1000;
    static constexpr double kMovePixels = 4;
    bool going_ = false, decided_ = false, delivering_ = false;
    QPointF at_;
    quint64 time_ = 0;
    QPointer<QWidget> list_, first_;
};

}  // namespace ui
