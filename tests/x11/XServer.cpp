#include "XServer.h"

// Before the X headers, whose macros would otherwise take over names in Qt's.
#include "support/Wait.h"
#include "ui/DevicePixels.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace testing_support {

namespace {

Display* Dpy(void* d) { return static_cast<Display*>(d); }

// Waits until the server has taken every request sent on `d`, `what` they asked of it.
void Sync(Display* d, const char* what) {
    const Blocking answer(std::string("the X server to take ") + what);
    XSync(d, False);
}

// The items of property `name` of `window` where it is of type `type`, in 8-bit items (as chars)
// or 32-bit ones (as longs, the way Xlib hands them over); none where it is not.
template <class Item>
std::vector<Item> Property(Display* d, Window window, const char* name, Atom type) {
    constexpr int kFormat = sizeof(Item) == 1 ? 8 : 32;
    Atom got = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, 256, False, type, &got, &format, &count,
                           &after, &data) == Success &&
        data && got == type && format == kFormat) {
        const Item* first = reinterpret_cast<const Item*>(data);
        items.assign(first, first + count);
    }
    if (data) XFree(data);
    return items;
}

// Where the keyboard's mapping has `sym` and where it has a code it leaves unused: the first of
// each, from the lowest code up or, `fromTop`, from the highest down; 0 where there is none. Asked
// of the server, not of Xlib's copy of the mapping, which a change does not renew.
struct KeyCodes {
    KeyCode holding = 0, unused = 0;
};
KeyCodes FindKeys(Display* d, KeySym sym, bool fromTop) {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perCode);
    KeyCodes found;
    for (int i = 0; i <= last - first; ++i) {
        const int code = fromTop ? last - i : first + i;
        bool any = false;
        for (int level = 0; level < perCode; ++level) {
            const KeySym at = syms[(code - first) * perCode + level];
            if (at == sym && !found.holding) found.holding = static_cast<KeyCode>(code);
            any = any || at != NoSymbol;
        }
        if (!any && !found.unused) found.unused = static_cast<KeyCode>(code);
    }
    XFree(syms);
    return found;
}

}  // namespace

XServer::XServer() {
    const Blocking answer("the X server to accept a connection and say whether it has XTest");
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
        XCloseDisplay(d);
        return;
    }
    display_ = d;
}

XServer::~XServer() {
    if (display_) XCloseDisplay(Dpy(display_));
}

void XServer::Stroke(unsigned long keysym, unsigned long modifier) {
    Display* d = Dpy(display_);
    // The key's code comes from the keyboard's mapping, which the first look-up asks of the server.
    const Blocking answer("the X server to take a key's press and release");
    const KeyCode code = XKeysymToKeycode(d, keysym);
    if (!code) return;
    // A character on a key's second level wants Shift.
    const bool shift = XkbKeycodeToKeysym(d, code, 0, 0) != keysym;
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    const KeyCode heldCode = modifier ? XKeysymToKeycode(d, modifier) : 0;
    if (heldCode) XTestFakeKeyEvent(d, heldCode, True, CurrentTime);
    if (shift) XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
    if (heldCode) XTestFakeKeyEvent(d, heldCode, False, CurrentTime);
    XSync(d, False);
}

void XServer::Paste() { Stroke(XK_v, XK_Control_L); }

void XServer::PasteByInsert() { Stroke(XK_Insert, XK_Shift_L); }

void XServer::PressDeadAcute() {
    Display* d = Dpy(display_);
    const Blocking answer("the X server to map and take the dead acute key");
    const auto [holding, unused] = FindKeys(d, XK_dead_acute, false);
    KeyCode dead = holding;
    if (!dead && unused) {
        KeySym sym = XK_dead_acute;
        XChangeKeyboardMapping(d, unused, 1, &sym, 1);
        dead = unused;
    }
    if (!dead) return;
    XTestFakeKeyEvent(d, dead, True, CurrentTime);
    XTestFakeKeyEvent(d, dead, False, CurrentTime);
    XSync(d, False);
}

bool XServer::TypeAltGr(unsigned long base, unsigned long letter) {
    Display* d = Dpy(display_);
    const Blocking answer("the X server to map and take a letter typed with AltGr");
    // The unused code is sought from the top, above every key of the letters Type looks up.
    const auto [levelThree, unused] = FindKeys(d, XK_ISO_Level3_Shift, true);
    if (!levelThree || !unused) return false;
    // The key's four levels, as the keyboard extension has them (the core mapping would put the
    // third and fourth on a second group): a key of letters whose third level AltGr gives.
    XkbDescPtr keyboard = XkbGetMap(d, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!keyboard) return false;
    XkbGetNames(d, XkbKeyTypeNamesMask, keyboard);
    int type = -1;
    for (int t = 0; t < keyboard->map->num_types && keyboard->names; ++t) {
        char* name = XGetAtomName(d, keyboard->map->types[t].name);
        if (name && std::string(name) == "FOUR_LEVEL_ALPHABETIC") type = t;
        if (name) XFree(name);
    }
    bool mapped = false;
    if (type >= 0) {
        XkbMapChangesRec changes{};
        int types[XkbNumKbdGroups] = {type};
        if (XkbChangeTypesOfKey(keyboard, unused, 1, XkbGroup1Mask, types, &changes) == Success) {
            if (KeySym* levels = XkbResizeKeySyms(keyboard, unused, 4)) {
                KeySym lower = 0, upper = 0;
                XConvertCase(base, &lower, &upper);
                levels[0] = lower;
                levels[1] = upper;
                XConvertCase(letter, &lower, &upper);
                levels[2] = lower;
                levels[3] = upper;
                changes.changed |= XkbKeySymsMask;
                changes.first_key_sym = unused;
                changes.num_key_syms = 1;
                mapped = XkbChangeMap(d, keyboard, &changes);
            }
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    if (!mapped) return false;
    XTestFakeKeyEvent(d, levelThree, True, CurrentTime);
    XTestFakeKeyEvent(d, unused, True, CurrentTime);
    XTestFakeKeyEvent(d, unused, False, CurrentTime);
    XTestFakeKeyEvent(d, levelThree, False, CurrentTime);
    XSync(d, False);
    return true;
}

void XServer::Mnemonic(char letter) { Stroke(static_cast<unsigned char>(letter), XK_Alt_L); }

void XServer::Press(Key key) {
    // The keysym of each Key, in the enum's order.
    static constexpr unsigned long kKeysyms[] = {XK_Return, XK_Escape, XK_F10,    XK_Left,      XK_Right,
                                                 XK_Down,   XK_Alt_L,  XK_Tab,    XK_Delete,    XK_F2,
                                                 XK_BackSpace,         XK_End,    XK_Page_Down, XK_ISO_Left_Tab, XK_KP_Enter};
    static_assert(std::size(kKeysyms) == static_cast<std::size_t>(Key::KeypadEnter) + 1, "a keysym for each Key");
    Stroke(kKeysyms[static_cast<int>(key)]);
}

void XServer::Type(const std::string& text) {
    // Printable Latin-1 characters are their own keysyms.
    for (const char c : text) Stroke(static_cast<unsigned char>(c));
}

void XServer::TypeKeypad(const std::string& digits) {
    // The keypad's digits lie on its keys' second level, which Num Lock gives (Shift gives the
    // arrows there): Num Lock is pressed on around them, and off again.
    Display* d = Dpy(display_);
    const Blocking answer("the X server to take the keypad's keys");
    const KeyCode numLock = XKeysymToKeycode(d, XK_Num_Lock);
    const auto stroke = [d](KeyCode code) {
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
    };
    stroke(numLock);
    for (const char c : digits)
        if (c >= '0' && c <= '9')
            if (const KeyCode code = XKeysymToKeycode(d, XK_KP_0 + static_cast<unsigned long>(c - '0'))) stroke(code);
    stroke(numLock);
    XSync(d, False);
}

void XServer::MoveTo(int x, int y) {
    Display* d = Dpy(display_);
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    Sync(d, "the pointer's move");
}

void XServer::Click(int x, int y) {
    MoveTo(x, y);
    Hold(true);
    Hold(false);
}

void XServer::Clicks(const std::vector<QPoint>& points) {
    Display* d = Dpy(display_);
    for (const QPoint& p : points) {
        XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
    }
    Sync(d, "the clicks");
}

void XServer::Hold(bool down) {
    Display* d = Dpy(display_);
    XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
    Sync(d, down ? "the button's press" : "the button's release");
}

void XServer::RightClick(int x, int y) {
    Display* d = Dpy(display_);
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(d, 3, True, CurrentTime);
    XTestFakeButtonEvent(d, 3, False, CurrentTime);
    Sync(d, "the right button's click");
}

namespace {

// A drag as the X server gives it to Qt, one motion at a time. Qt starts a drag only at a motion it
// reads a start distance away from the press, with another before it, and then carries the drag
// out in a loop of its own, which must read the remaining motions and the release while it runs:
// sent together, they reached Qt as one motion and a release, and no drag began. Each motion waits
// until Qt has read it; once Qt's drag begins (its first drag event), the rest are sent from inside
// its loop.
class DragRun : public QObject {
public:
    DragRun(XServer& x, QPoint from, QPoint to) : x_(x) {
        // Steps of a few device pixels, short beside the distance Qt's drag starts at.
        const QPoint span = to - from;
        const int steps = std::max(2, std::max(std::abs(span.x()), std::abs(span.y())) / 4);
        for (int i = 1; i <= steps; ++i) points_.push_back(from + span * i / steps);
        qApp->installEventFilter(this);
        x_.MoveTo(from.x(), from.y());
        x_.Hold(true);
        pressed_ = WaitFor([this] { return read_.has_value(); }, "Qt to read the button's press");
        if (pressed_)
            Advance();
        else
            x_.Hold(false);
    }
    ~DragRun() override { qApp->removeEventFilter(this); }
    ::testing::AssertionResult pressed_ = ::testing::AssertionSuccess();

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove) {
            read_ = static_cast<QMouseEvent*>(e)->globalPosition();
        } else if (t == QEvent::DragEnter || t == QEvent::DragMove) {
            // Qt's window of the drag's picture may lie under the pointer too: any window or
            // widget told of the drag has read the motion.
            const QPointF at = static_cast<QDropEvent*>(e)->position();
            if (auto* w = qobject_cast<QWidget*>(o))
                read_ = w->mapToGlobal(at);
            else if (auto* window = qobject_cast<QWindow*>(o))
                read_ = window->mapToGlobal(at);
            if (!inDrag_) {
                inDrag_ = true;
                QMetaObject::invokeMethod(this, [this] { Advance(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    // Whether the last motion Qt read lies at device pixel `at`, within a logical pixel's rounding.
    bool Read(QPoint at) const {
        if (!read_) return false;
        const qreal ratio = qApp->devicePixelRatio();
        const QPointF off = *read_ * ratio - QPointF(at);
        return std::abs(off.x()) <= ratio && std::abs(off.y()) <= ratio;
    }

    // The motions not yet sent, each read by Qt before the next, then the release. Called again
    // from inside Qt's drag loop once it runs, where it goes on from the motion it has reached.
    void Advance() {
        while (next_ < points_.size()) {
            const QPoint at = points_[next_++];
            x_.MoveTo(at.x(), at.y());
            // The call inside Qt's drag loop may have sent the rest meanwhile.
            const std::size_t sent = next_;
            const ::testing::AssertionResult read =
                WaitFor([this, at, sent] { return next_ != sent || released_ || Read(at); }, "Qt to read a motion of the drag");
            EXPECT_TRUE(read);
            if (!read) break;
        }
        if (!released_) {
            released_ = true;
            x_.Hold(false);
        }
    }

    XServer& x_;
    std::vector<QPoint> points_;
    std::size_t next_ = 0;
    bool released_ = false;
    bool inDrag_ = false;
    std::optional<QPointF> read_;
};

}  // namespace

void XServer::Drag(QPoint from, QPoint to) {
    const DragRun run(*this, from, to);
    EXPECT_TRUE(run.pressed_);
}

void XServer::Turn(int turns) {
    // X gives the wheel's notches as clicks of buttons 4 (away) and 5 (toward the user).
    Display* d = Dpy(display_);
    const unsigned int button = turns > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(turns); ++i) {
        XTestFakeButtonEvent(d, button, True, CurrentTime);
        XTestFakeButtonEvent(d, button, False, CurrentTime);
    }
    Sync(d, "the wheel's turns");
}

unsigned long XServer::FocusWindow() {
    Window focus = 0;
    int revert = 0;
    const Blocking answer("the X server to say which window has the input focus");
    XGetInputFocus(Dpy(display_), &focus, &revert);
    return focus;
}

QPoint XServer::Pointer() {
    Display* d = Dpy(display_);
    Window root = 0, child = 0;
    int x = 0, y = 0, inX = 0, inY = 0;
    unsigned int mask = 0;
    const Blocking answer("the X server to say where the pointer is");
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &x, &y, &inX, &inY, &mask);
    return {x, y};
}

QRect XServer::OnScreen(unsigned long window) {
    Display* d = Dpy(display_);
    XWindowAttributes a{};
    const Blocking answer("the X server to say where a window lies");
    if (!XGetWindowAttributes(d, window, &a)) return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, window, a.root, 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

QRect XServer::Screen() { return OnScreen(DefaultRootWindow(Dpy(display_))); }

void XServer::SetWorkArea(const std::optional<QRect>& area) {
    Display* d = Dpy(display_);
    const Atom workArea = [&] {
        const Blocking answer("the X server to name the work area's property");
        return XInternAtom(d, "_NET_WORKAREA", False);
    }();
    if (area) {
        const long values[] = {area->x(), area->y(), area->width(), area->height()};
        XChangeProperty(d, DefaultRootWindow(d), workArea, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values), 4);
    } else {
        XDeleteProperty(d, DefaultRootWindow(d), workArea);
    }
    Sync(d, "the desktop's work area");
}

std::optional<QRect> XServer::WorkArea() {
    Display* d = Dpy(display_);
    const Blocking answer("the X server to say what the desktop's work area is");
    const std::vector<long> v = Property<long>(d, DefaultRootWindow(d), "_NET_WORKAREA", XA_CARDINAL);
    if (v.size() < 4) return std::nullopt;
    const auto at = [&v](int i) { return static_cast<int>(v[static_cast<std::size_t>(i)]); };
    return QRect(at(0), at(1), at(2), at(3));
}

std::string XServer::WindowManager() {
    Display* d = Dpy(display_);
    const Blocking answer("the X server to name the window manager");
    // The manager names itself on a window of its own that the root window points to.
    const std::vector<long> check =
        Property<long>(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) return {};
    const std::vector<char> name = Property<char>(d, static_cast<Window>(check.front()), "_NET_WM_NAME",
                                                  XInternAtom(d, "UTF8_STRING", False));
    return {name.begin(), name.end()};
}

namespace {

// A dock window at `place` of the screen that asks the window manager to keep windows off the
// pixels `strut` names: left, right, top and bottom, then where along its edge each reaches.
unsigned long OpenDock(Display* d, const QRect& place, const long (&strut)[12]) {
    const Blocking answer("the X server to open a panel");
    const Window root = DefaultRootWindow(d);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(d, DefaultScreen(d));
    const Window panel = XCreateWindow(d, root, place.x(), place.y(), static_cast<unsigned>(place.width()),
                                       static_cast<unsigned>(place.height()), 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWBackPixel, &attributes);
    const long dock = static_cast<long>(XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False));
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(d, panel, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(d, panel);
    XSync(d, False);
    return panel;
}

}  // namespace

unsigned long XServer::OpenPanel(int height) {
    Display* d = Dpy(display_);
    const int width = DisplayWidth(d, DefaultScreen(d));
    // The top one all across.
    return OpenDock(d, QRect(0, 0, width, height), {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0});
}

unsigned long XServer::OpenLeftPanel(int width) {
    Display* d = Dpy(display_);
    const int height = DisplayHeight(d, DefaultScreen(d));
    // The left one all down.
    return OpenDock(d, QRect(0, 0, width, height), {width, 0, 0, 0, 0, height - 1, 0, 0, 0, 0, 0, 0});
}

unsigned long XServer::OpenCover(const QRect& area, unsigned rgb) {
    Display* d = Dpy(display_);
    const Blocking answer("the X server to open a window over others");
    XSetWindowAttributes attributes{};
    // The screen is true colour, 8 bits each of red, green and blue.
    attributes.background_pixel = rgb;
    attributes.override_redirect = True;
    const Window cover = XCreateWindow(d, DefaultRootWindow(d), area.x(), area.y(), static_cast<unsigned>(area.width()),
                                       static_cast<unsigned>(area.height()), 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(d, cover);
    XSync(d, False);
    return cover;
}

namespace {

// _NET_MOVERESIZE_WINDOW for `window`: the place and size given where `flags` (bits 8 to 11 for x,
// y, width and height) say so. The place is the window's own top left corner (static gravity), and
// the request comes from a pager, on the user's behalf (source 2, bits 12 and 13).
void MoveResizeRequest(Display* d, Window window, long flags, QRect r) {
    const Blocking answer("the X server to take a request to the window manager");
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "_NET_MOVERESIZE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = StaticGravity | flags | (2L << 12);
    e.xclient.data.l[1] = r.x();
    e.xclient.data.l[2] = r.y();
    e.xclient.data.l[3] = r.width();
    e.xclient.data.l[4] = r.height();
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(d, False);
}

}  // namespace

void XServer::AskManagerToMove(unsigned long window, QPoint at) {
    MoveResizeRequest(Dpy(display_), window, (1L << 8) | (1L << 9), QRect(at, QSize(1, 1)));
}

void XServer::AskManagerToSize(unsigned long window, QSize size) {
    MoveResizeRequest(Dpy(display_), window, (1L << 10) | (1L << 11), QRect(QPoint(0, 0), size));
}

void XServer::CloseWindow(unsigned long window) {
    Display* d = Dpy(display_);
    XDestroyWindow(d, window);
    Sync(d, "a window's closing");
}

std::optional<QRect> XServer::FrameOf(unsigned long window) {
    Display* d = Dpy(display_);
    const Blocking answer("the X server to say which window holds a window, and where");
    // Up from the window to the root's child that holds it.
    Window w = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &n)) return std::nullopt;
        if (children) XFree(children);
        if (parent == root || parent == None) break;
        w = parent;
    }
    XWindowAttributes a{};
    if (w == window || !XGetWindowAttributes(d, w, &a)) return std::nullopt;
    return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}

bool XServer::StandsAbove(unsigned long upper, unsigned long lower) {
    Display* d = Dpy(display_);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    const Blocking answer("the X server to list its windows in their stacking order");
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return false;
    // The root's children come bottom first.
    int upperAt = -1, lowerAt = -1;
    for (unsigned int i = 0; i < n; ++i) {
        if (children[i] == upper) upperAt = static_cast<int>(i);
        if (children[i] == lower) lowerAt = static_cast<int>(i);
    }
    if (children) XFree(children);
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

QRect XServer::Covers(const QWidget* w, const QRect& part) {
    const QWidget* window = w->window();
    const qreal ratio = window->windowHandle()->devicePixelRatio();
    const QRect inWindow = part.translated(w->mapTo(window, QPoint(0, 0)));
    const QRectF edges(QPointF(inWindow.topLeft()) * ratio, QSizeF(inWindow.size()) * ratio);
    return ui::DevicePixels(edges).translated(OnScreen(window->winId()).topLeft());
}

QImage XServer::Shown(const QWidget* w, int margin) {
    return Grab(Covers(w, w->rect().adjusted(-margin, -margin, margin, margin)));
}

QImage XServer::Shown(unsigned long window) { return Grab(OnScreen(window)); }

void XServer::Resize(unsigned long window, QSize size) {
    Display* d = Dpy(display_);
    XResizeWindow(d, window, static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()));
    Sync(d, "the window's new size");
}

QImage XServer::Grab(const QRect& area) {
    // A round trip on Qt's own connection: the server answers only once it has carried out every
    // request Qt sent before it, the pictures of its last paints among them.
    if (auto* qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        const Blocking answer("the X server to carry out what Qt asked of it");
        xcb_connection_t* c = qt->connection();
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    Display* d = Dpy(display_);
    const Blocking answer("the X server to hand over what the screen shows");
    XImage* shot = XGetImage(d, DefaultRootWindow(d), area.x(), area.y(), static_cast<unsigned>(area.width()),
                             static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!shot) return {};
    // The screen is true colour, 8 bits each of red, green and blue.
    QImage shown(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            shown.setPixel(x, y, 0xFF000000u | static_cast<uint>(XGetPixel(shot, x, y) & 0xFFFFFFu));
    XDestroyImage(shot);
    return shown;
}

}  // namespace testing_support
