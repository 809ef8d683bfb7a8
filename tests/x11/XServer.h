// Input as the X server delivers it: keys and clicks made through the server's XTest extension go
// to whichever window has the X input focus, or lies under the pointer, exactly as a user's do.
// Qt's own test events reach a window whether or not it has the keyboard, so they cannot show
// where the keyboard really is.
#pragma once
#include <string>

namespace testing_support {

class XServer {
public:
    // A connection of its own to the display Qt uses.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Whether the display could be opened and has XTest.
    bool Ready() const { return display_ != nullptr; }

    enum class Key { Return, Escape, F10 };
    // A key pressed and released.
    void Press(Key key);
    // Each character pressed and released in turn, with Shift held where the character wants it.
    void Type(const std::string& text);
    // The pointer moved to a point of the screen, in the screen's own (device) pixels, and the left
    // button pressed and released there.
    void Click(int x, int y);
    // The window that has the X input focus.
    unsigned long FocusWindow();

private:
    void Stroke(unsigned long keysym);
    void* display_ = nullptr;
};

}  // namespace testing_support
