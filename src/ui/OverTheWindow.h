#pragma once
#include <algorithm>

#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

namespace ui {

// A dialog of the editor's main window, its parent: Qt keeps it above that window, with or without
// a window manager, and it opens centred over the window's frame. Qt's own placing allows for the
// frame of a window manager it guesses where none drew one, and puts the dialog tens of pixels off.
template <class Dialog>
class OverTheWindow : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* e) override {
        // A message box takes its size here, before it is mapped.
        Dialog::showEvent(e);
        QWidget* window = this->parentWidget();
        if (e->spontaneous() || !window) return;
        QRect frame = this->frameGeometry();
        frame.moveCenter(window->frameGeometry().center());
        // A dialog larger than the room around the window stays whole on the screen.
        const QRect screen = window->screen()->availableGeometry();
        frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
        frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
        this->move(frame.topLeft());
    }
};

}  // namespace ui
