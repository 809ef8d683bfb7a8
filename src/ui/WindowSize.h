// The size the window system gives a top-level window, as Qt is to take it.
#pragma once

namespace ui {

// From now on, wherever the X server reports a new size of one of the application's top-level
// windows (the main window, a dialog, a message box, a popup), makes the size Qt takes from that
// report one whose picture covers every device pixel of the window (CoveringDeviceLength): at a
// fractional ratio the window system may give a window a size Qt's nearest logical size paints one
// device pixel short of. The server keeps the window's own size and clips what the picture paints
// past it. Other reports, and every report on other platforms, are left as they are. Installed
// once, right after the application is made, where the application reads the window system's
// events before any window does.
void InstallCoveringSizes();

}  // namespace ui
