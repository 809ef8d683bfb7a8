// The size the window system gives a top-level window, as Qt is to take it.
#pragma once
#include <QByteArray>
#include <QWindow>

namespace ui {

// Where `message`, a native event of kind `eventType` that Qt is about to handle, is the X server's
// report of `window`'s new size, makes the size Qt takes from it one whose picture covers every
// device pixel of the window (CoveringDeviceLength): at a fractional ratio the window system may
// give the window a size Qt's nearest logical size paints one device pixel short of. The server
// keeps the window's own size and clips what the picture paints past it. Other events, and every
// event on other platforms, are left as they are.
void TakeCoveringSize(const QWindow* window, const QByteArray& eventType, void* message);

}  // namespace ui
