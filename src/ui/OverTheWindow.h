#pragma once
#include <QShowEvent>
#include <QWidget>

#include "WindowPlace.h"

namespace ui {

// A dialog of the editor's main window, its parent: Qt keeps it above that window, with or without
// a window manager, and it opens centred over the window's frame. Qt's own placing allows for the
// frame of a window manager it guesses where none drew one, and puts the dialog tens of pixels off.
// A dialog larger than the room around the window opens within the free area of the window's
// screen all the same, frame and title bar included: moved into it first, then shrunk to it down to
// its least size, so that every button of it can be reached; one that takes its size from its room
// (a message box, TakesRoom) is given the room first. Once a window manager has framed it, it is
// placed so again, with the frame it has.
template <class Dialog>
class OverTheWindow : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* e) override {
        // A message box takes its size here, before it is mapped.
        Dialog::showEvent(e);
        if (e->spontaneous() || !this->parentWidget()) return;
        PlaceOverTheWindow(*this);
        FitOnceFramed(*this, {}, PlaceOverTheWindow);
    }
};

}  // namespace ui
