// Input as the X server delivers it: keys and clicks made through the server's XTest extension go
// to whichever window has the X input focus, or lies under the pointer, exactly as a user's do.
// Qt's own test events reach a window whether or not it has the keyboard, so they cannot show
// where the keyboard really is.
#pragma once
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Wait.h"

namespace testing_support {

// A rectangle of the screen as a failure names it: "WxH at X,Y".
inline std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

class XServer {
public:
    // A connection of its own to the display Qt uses.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Whether the display could be opened and has XTest.
    bool Ready() const { return display_ != nullptr; }

    // The keysym table in XServer.cpp follows this order.
    enum class Key { Return, Escape, F10, Left, Right, Down, Alt, Tab, Delete, F2, Backspace, End, PageDown, BackTab, KeypadEnter };
    // A key pressed and released.
    void Press(Key key);
    // Each character pressed and released in turn, with Shift held where the character wants it.
    void Type(const std::string& text);
    // Each digit pressed and released on the keypad, with Num Lock on around them.
    void TypeKeypad(const std::string& digits);
    // Ctrl+V, as a user pastes.
    void Paste();
    // Shift+Insert, the other key a user pastes with.
    void PasteByInsert();
    // The dead acute key, as a keyboard that has one sends it: the letter typed next takes the accent
    // where an input method composes it. The server's keyboard gets the key on a code it leaves
    // unused where it has none.
    void PressDeadAcute();
    // The letter `letter` (a keysym) typed with AltGr, as a layout that has it on the third level of
    // the key giving the letter `base` gives it (Polish ą on the key of a): a code the keyboard
    // leaves unused is given both letters and their capitals, and pressed with the keyboard's own
    // level-three shift (ISO_Level3_Shift, AltGr) held, which the program reads through the server's
    // keyboard extension as a user's AltGr. False where the keyboard has no such shift or no unused
    // code.
    [[nodiscard]] bool TypeAltGr(unsigned long base, unsigned long letter);
    // Alt and a lower-case letter, as a user presses a button's mnemonic.
    void Mnemonic(char letter);
    // The pointer moved to a point of the screen, in the screen's own (device) pixels.
    void MoveTo(int x, int y);
    // The pointer moved there and the left button pressed and released, as a user clicks.
    void Click(int x, int y);
    // The pointer moved to each point in turn and the left button clicked there, all the events
    // sent together, so that the clicks come well within a double click's time of one another.
    void Clicks(const std::vector<QPoint>& points);
    // The left button pressed (`down`) or released where the pointer is.
    void Hold(bool down);
    // The right button clicked at a point of the screen, as a user asks for a menu there.
    void RightClick(int x, int y);
    // The left button pressed at `from`, the pointer moved to `to` in small steps with it held, and
    // released there, as a user drags: each motion read by Qt before the next, so that Qt's drag
    // begins, and the rest and the release read by its drag while it runs.
    void Drag(QPoint from, QPoint to);
    // The wheel turned by `turns` notches where the pointer is: toward the user (down the page)
    // for a positive count, away for a negative one.
    void Turn(int turns);
    // Where the pointer is on the screen, in device pixels.
    QPoint Pointer();
    // The window that has the X input focus.
    unsigned long FocusWindow();
    // Where a window lies on the screen, in device pixels, as the server has it.
    QRect OnScreen(unsigned long window);
    // The screen itself, in device pixels.
    QRect Screen();
    // The part of the screen a desktop leaves free for windows (its work area, in device pixels),
    // as a desktop's panels set it on the root window for every program to read; none, the whole
    // screen. The server has taken it on return.
    void SetWorkArea(const std::optional<QRect>& area);
    // The free part of the screen as the desktop (its window manager, or SetWorkArea) sets it, in
    // device pixels; none where nothing sets it.
    std::optional<QRect> WorkArea();
    // The name of the window manager that manages the screen; empty where none does.
    std::string WindowManager();
    // A panel along the top of the screen, `height` device pixels high, as a desktop has one: a
    // dock window that asks the window manager to keep windows off those pixels (its strut).
    unsigned long OpenPanel(int height);
    // The same along the left edge of the screen, `width` device pixels wide.
    unsigned long OpenLeftPanel(int width);
    // A window of one colour (`rgb`, 0xRRGGBB) over `area` of the screen, in device pixels, above
    // every other window, as another program's window may lie over the editor's: no window manager
    // frames or moves it. The server shows it on return; once it is closed, the windows it lay over
    // are told to paint what it hid.
    unsigned long OpenCover(const QRect& area, unsigned rgb);
    void CloseWindow(unsigned long window);
    // The window manager asked to place top-level `window` with its top left corner at `at` on the
    // screen, or to size it to `size`, in device pixels, as a pager or a desktop's window list asks it
    // (_NET_MOVERESIZE_WINDOW): the manager moves or sizes its frame with it and tells the window.
    void AskManagerToMove(unsigned long window, QPoint at);
    void AskManagerToSize(unsigned long window, QSize size);
    // Where the window manager's frame of `window` (its borders and title bar, the window the manager
    // put it in) lies on the screen, in device pixels; none while no manager has framed it.
    std::optional<QRect> FrameOf(unsigned long window);
    // Whether top-level window `upper` lies above `lower` in the server's stacking order.
    bool StandsAbove(unsigned long upper, unsigned long lower);
    // The device pixels of the screen that `part` of `w` (a rectangle in its logical pixels) covers
    // as Qt paints it: in the window's picture each edge lies at its logical place in the window
    // times the ratio, rounded to the nearest pixel, and the server shows the picture where it has
    // the window. At a fractional ratio the part's width in device pixels hangs on where it stands.
    QRect Covers(const QWidget* w, const QRect& part);
    // What the screen shows of `w` and of `margin` logical pixels around it, in device pixels, as the
    // server has it once it has carried out everything this program's Qt has asked of it so far: the
    // pixels the user sees, not a paint made for the asking.
    QImage Shown(const QWidget* w, int margin = 0);
    // What the screen shows of the whole of top-level window `window`, every device pixel the server
    // gives it, taken as Shown takes a widget's.
    QImage Shown(unsigned long window);
    // Top-level window `window` resized to `size` device pixels, as a user or a window manager
    // sizes it; the server has taken it on return.
    void Resize(unsigned long window, QSize size);

private:
    // Everything Qt sent the server carried out, then the screen's pixels of `area`.
    QImage Grab(const QRect& area);
    // The key pressed and released, with `modifier`'s key (a keysym; none where 0) held around it.
    void Stroke(unsigned long keysym, unsigned long modifier = 0);
    void* display_ = nullptr;
};

// A change a test made to the part of the screen the desktop leaves free for windows (`what`),
// standing until this ends: `seen` once Qt has read it. At the end `undo` takes it back, and Qt
// reads the whole screen free again.
class FreePartChange {
public:
    FreePartChange(std::function<void()> undo, const std::string& what) : undo_(std::move(undo)) {
        seen = Read(false, what);
    }
    ~FreePartChange() {
        undo_();
        EXPECT_TRUE(Read(true, "the change taken back"));
    }
    FreePartChange(const FreePartChange&) = delete;
    FreePartChange& operator=(const FreePartChange&) = delete;
    ::testing::AssertionResult seen = ::testing::AssertionSuccess();

private:
    // Waits until Qt has read that the primary screen is `whole` free for windows, or only a part.
    static ::testing::AssertionResult Read(bool whole, const std::string& what) {
        return WaitFor(
            [whole] {
                const QScreen* s = QGuiApplication::primaryScreen();
                return (s->availableGeometry() == s->geometry()) == whole;
            },
            "Qt to read that " + what +
                (whole ? " leaves the whole screen free" : " leaves only a part of it free"));
    }
    std::function<void()> undo_;
};

// A test in an X server that ./drovnik.sh test starts (named in DROVNIK_X11_DISPLAY, or in
// DROVNIK_X11_WM_DISPLAY for the one with a window manager), which the program runs on; skipped
// where none is named and the program runs headless.
class RealX : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X server: none is named to the program (./drovnik.sh test starts one)";
        ASSERT_TRUE(x.Ready()) << "the X server cannot be reached or has no XTest";
    }

    // A point of a widget, in the screen's device pixels: the first device pixel of logical pixel
    // `at`, where Qt paints it.
    QPoint OnScreen(const QWidget* w, QPoint at) { return x.Covers(w, QRect(at, QSize(1, 1))).topLeft(); }
    // The pointer moved there and the left button pressed and released, as a user clicks.
    void ClickAt(const QWidget* w, QPoint at) {
        const QPoint p = OnScreen(w, at);
        x.Click(p.x(), p.y());
    }

    // What the server shows of `w` and `margin` logical pixels around it once the window has done
    // every paint it has pending, and those its paints lead to: the server shows the same twice,
    // with the events that came between done.
    QImage Shown(const QWidget* w, int margin = 0) {
        return Still([&] { return x.Shown(w, margin); }, w->objectName().toStdString());
    }
    // The same of every device pixel the server gives top-level window `window`.
    QImage WindowShown(QWidget* window) {
        return Still([&] { return x.Shown(window->winId()); }, window->objectName().toStdString());
    }

    XServer x;

private:
    template <class Grab>
    QImage Still(Grab grab, const std::string& what) {
        QImage last, now = grab();
        const bool still = RepeatUntil([&] { return !last.isNull() && now == last; },
                                       [&] {
                                           QApplication::processEvents();
                                           last = std::exchange(now, grab());
                                       },
                                       10);
        EXPECT_TRUE(still) << "the server's picture of " << what << " to stay still";
        return now;
    }
};

}  // namespace testing_support
