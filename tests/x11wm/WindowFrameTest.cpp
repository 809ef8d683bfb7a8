// Runs in an X server of its own where the window manager openbox frames every window with borders
// and a title bar, on a 1280x800 screen, lower than the window at factor 1 and smaller both ways at
// 2: once the window is shown, the whole frame lies within the part of the screen the desktop
// leaves free for windows, title bar included, on the bare screen and below a panel along its top.
// The window manager's frame is no part of the window Qt places: the window fits it in once the
// manager has framed it. So do the file dialogs, at 1.5 and 1.75 too, where the free area is lower
// than a dialog with its frame: moved into it, then shrunk to it, no smaller than their least size.
// Sized and moved by the window manager, the window shows itself in every device pixel, at 1.75
// too, where a size of device pixels may be no whole number of logical pixels.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "support/WindowScroll.h"
#include "x11/FileDialogs.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

class WindowFrame : public RealX {
protected:
    void SetUp() override {
        RealX::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor([&] { return x.WindowManager() == "Openbox"; },
                            "openbox to manage the X server's screen (./drovnik.sh test starts it)"));
    }
    // A panel along the top of the screen `height` device pixels high, none where 0, kept free for
    // windows by openbox and read by Qt; the free area then, as openbox sets it for every program.
    void PanelAbove(int height, std::optional<FreePartChange>& panel, QRect& free) {
        if (height) {
            const unsigned long id = x.OpenPanel(height);
            panel.emplace([this, id] { x.CloseWindow(id); }, "a panel " + std::to_string(height) + " pixels high");
            ASSERT_TRUE(panel->seen);
        }
        const std::optional<QRect> area = x.WorkArea();
        ASSERT_TRUE(area) << "openbox sets the desktop's work area";
        ASSERT_EQ(*area, x.Screen().adjusted(0, height, 0, 0)) << Text(*area);
        free = *area;
    }
    // Openbox's frame of `window` once it lies within `free`; none where it never does.
    std::optional<QRect> FrameWithin(const QWidget& window, const QRect& free) {
        std::optional<QRect> frame;
        EXPECT_TRUE(WaitFor(
            [&] {
                frame = x.FrameOf(window.winId());
                return frame && free.contains(*frame);
            },
            "openbox's frame of " + WindowName(&window) + " to lie within the free area, " + Text(free)))
            << "the frame lies at " << (frame ? Text(*frame) : std::string("none: the window is not framed"));
        return frame;
    }
};

struct Case {
    const char* what;
    int panel;  // device pixels high along the top of the screen; none where 0
};
const Case kCases[] = {
    {"the bare screen", 0},
    {"below a panel along the top", 30},
};

TEST_F(WindowFrame, LiesWithinTheFreeAreaOnceShown) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::optional<FreePartChange> panel;
        QRect free;
        ASSERT_NO_FATAL_FAILURE(PanelAbove(c.panel, panel, free));
        ASSERT_LT(free.height(), 807 * ratio) << "the free area is lower than the window";

        Editor ed;
        ASSERT_TRUE(WaitShown(&ed.Window()));
        const unsigned long id = ed.Window().winId();
        const std::optional<QRect> frame = FrameWithin(ed.Window(), free);
        if (!frame) continue;
        // Shrunk no more than needed: to the free area's height, but for what Qt's rounding of the
        // frame and of the area to logical pixels leaves, under two of them.
        EXPECT_GT(frame->height(), free.height() - 2 * ratio) << Text(*frame) << " in " << Text(free);
        const QRect client = x.OnScreen(id);
        EXPECT_TRUE(frame->contains(client) && frame->top() < client.top())
            << "the frame, " << Text(*frame) << ", holds a title bar above the window, " << Text(client);
    }
}

// Free areas lower than a file dialog with its frame, in logical pixels: a panel along the top
// leaves that much of the screen's 800 device pixels (openbox keeps no more than half the screen
// for panels). At 2 the whole screen is 400 high.
struct LowArea {
    const char* what;
    int height;
};
const LowArea kLowAreas[] = {
    {"400 high, as on a 1024x600 screen at 1.5", 400},
    {"420 high, where the dialog fits but not with its title bar", 420},
};

TEST_F(WindowFrame, TheFileDialogsLieWithinTheFreeAreaOnceShown) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const LowArea& a : kLowAreas) {
        SCOPED_TRACE(a.what);
        std::optional<FreePartChange> panel;
        QRect free;
        const int panelHeight = std::max(0, x.Screen().height() - static_cast<int>(a.height * ratio));
        ASSERT_NO_FATAL_FAILURE(PanelAbove(panelHeight, panel, free));
        InEachFileDialog([&](QFileDialog* dialog) {
            const std::optional<QRect> frame = FrameWithin(*dialog, free);
            if (!frame) return;
            // Shrunk no more than needed: to the free area's height, but for what Qt's rounding of the
            // frame's margins and of the area's edges to logical pixels leaves, under three of them.
            EXPECT_GT(frame->height(), free.height() - 3 * ratio) << Text(*frame) << " in " << Text(free);
            ExpectEveryButtonWithin(x, dialog, free);
        });
    }
}

// The expose events a window is sent from now on: told to paint what it shows.
class ExposeCount : public QObject {
public:
    explicit ExposeCount(QWindow* window) : window_(window) { window_->installEventFilter(this); }
    ~ExposeCount() override { window_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::Expose;
        return false;
    }

private:
    QWindow* window_;
};

// How many pixels of `image` are of colour `rgb` (0xRRGGBB).
int CoverPixels(const QImage& image, unsigned rgb) {
    int n = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) n += (image.pixel(px, py) & 0xFFFFFFu) == rgb;
    return n;
}

// The window sized by openbox to device pixels that are no whole number of logical pixels, then
// moved by it, as a pager or a window list asks openbox to, shows itself in every device pixel: a
// window that lay over it and has gone leaves nothing of itself behind, up to the last column and
// row. Openbox tells the window of a move in an event of its own making, which gives the window's
// size too, and Qt takes the size from it: at 1.75 the nearest logical size to 1000x650 device
// pixels, 571x371, paints 999x649 of them. At 1 and 2 every such size is whole, and the window
// shows itself all the same.
TEST_F(WindowFrame, ShowsItselfInEveryDevicePixelOnceSizedAndMovedByTheWindowManager) {
    // Even, as Qt asks openbox for sizes in steps of two device pixels at 1.75.
    const QSize size(1000, 650);
    constexpr unsigned kCover = 0xFF00FF;
    // The pointer rests off the window, whose controls it would light as they pass under it.
    x.MoveTo(0, 0);
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    const unsigned long id = window.winId();
    // Once the window has fitted itself in the free area with its frame, which would undo a size
    // given before.
    const std::optional<QRect> free = x.WorkArea();
    ASSERT_TRUE(free) << "openbox sets the desktop's work area";
    ASSERT_TRUE(FrameWithin(window, *free));

    const QRect start = x.OnScreen(id);
    ASSERT_TRUE(start.width() > size.width() && start.height() > size.height())
        << "the window opens larger than " << SizeName(size) << " device pixels: " << Text(start);
    x.AskManagerToSize(id, size);
    const QRect sized(start.topLeft(), size);
    ASSERT_TRUE(WaitFor([&] { return x.OnScreen(id) == sized; }, "openbox to size the window to " + Text(sized)))
        << "the window lies at " << Text(x.OnScreen(id));
    // Right and down, away from the screen's edges.
    const QRect there = sized.translated(60, 40);
    x.AskManagerToMove(id, there.topLeft());
    ASSERT_TRUE(WaitFor([&] { return x.OnScreen(id) == there; }, "openbox to move the window to " + Text(there)))
        << "the window lies at " << Text(x.OnScreen(id));
    // Qt has read where the window stands, and with it the size the same event gives.
    const qreal ratio = window.windowHandle()->devicePixelRatio();
    ASSERT_TRUE(WaitFor(
        [&] {
            const QPoint at = window.windowHandle()->position();
            return std::abs(at.x() * ratio - there.x()) < ratio && std::abs(at.y() * ratio - there.y()) < ratio;
        },
        "Qt to read that the window stands at " + Text(there)));
    const QImage shown = WindowShown(&window);
    ASSERT_EQ(shown.size(), size);

    // Another window over the whole of it, and gone again.
    const unsigned long cover = x.OpenCover(there, kCover);
    ASSERT_TRUE(WaitFor(
        [&] { return x.Shown(id).pixel(size.width() - 1, size.height() - 1) == (0xFF000000u | kCover); },
        "the server to show another window over the editor's"));
    ExposeCount exposes(window.windowHandle());
    x.CloseWindow(cover);
    ASSERT_TRUE(WaitFor([&] { return exposes.count > 0; }, "Qt to be told to paint what the other window hid"));
    const QImage after = WindowShown(&window);
    ASSERT_EQ(after.size(), size);
    int column = 0, row = 0, elsewhere = 0;
    for (int py = 0; py < size.height(); ++py)
        for (int px = 0; px < size.width(); ++px)
            if (after.pixel(px, py) != shown.pixel(px, py))
                ++(px == size.width() - 1 ? column : py == size.height() - 1 ? row : elsewhere);
    EXPECT_TRUE(after == shown) << "once the window over it has gone, " << column
                                << " device pixels of the last column, " << row << " of the last row and "
                                << elsewhere << " elsewhere show otherwise than before ("
                                << CoverPixels(after, kCover) << " show the window that lay over them)";
}

}  // namespace
