// Runs in an X server of its own where the window manager openbox frames every window with borders
// and a title bar, on a 1280x800 screen, lower than the window at factor 1 and smaller both ways at
// 2: once the window is shown, the whole frame lies within the part of the screen the desktop
// leaves free for windows, title bar included, on the bare screen and below a panel along its top.
// The window manager's frame is no part of the window Qt places: the window fits it in once the
// manager has framed it. So do the file dialogs, at 1.5 and 1.75 too, where the free area is lower
// than a dialog with its frame: moved into it, then shrunk to it, no smaller than their least size.
// A message box that names a long file opens with its frame centred over the window's frame and
// within the free area, at 1.5 too, its text whole.
// Sized by openbox narrower than its least width, the window keeps that width; on a free area
// narrower than that, it is as wide as the area holds, at 1.25 and 1.75 too.
// Sized and moved by the window manager, the window shows itself in every device pixel, at 1.75
// too, where a size of device pixels may be no whole number of logical pixels.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "ui/FileChooser.h"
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
#include "x11/MessageBoxes.h"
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
    // A panel along the left of the screen `width` device pixels wide, and the free area then.
    void PanelLeft(int width, std::optional<FreePartChange>& panel, QRect& free) {
        const unsigned long id = x.OpenLeftPanel(width);
        panel.emplace([this, id] { x.CloseWindow(id); }, "a panel " + std::to_string(width) + " pixels wide");
        ASSERT_TRUE(panel->seen);
        const std::optional<QRect> area = x.WorkArea();
        ASSERT_TRUE(area) << "openbox sets the desktop's work area";
        ASSERT_EQ(*area, x.Screen().adjusted(width, 0, 0, 0)) << Text(*area);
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

// On a free area narrower than the window's least width (right of a panel almost half the screen
// wide, the most openbox keeps for panels: 352 logical pixels at 2), the window is as wide as the
// area holds with its frame: the whole frame lies within the area, shrunk no more than needed.
TEST_F(WindowFrame, LiesWithinAFreeAreaNarrowerThanItsLeastWidth) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    std::optional<FreePartChange> panel;
    QRect free;
    ASSERT_NO_FATAL_FAILURE(PanelLeft(x.Screen().width() * 9 / 20, panel, free));
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_TRUE(WaitShown(&ed.Window()));
    const std::optional<QRect> frame = FrameWithin(ed.Window(), free);
    if (!frame) return;
    // Shrunk no more than needed: to the free area's width, but for what Qt's rounding of the frame's
    // margins (a device pixel each side) and of the area's edges to logical pixels leaves, under
    // three of them.
    EXPECT_GT(frame->width(), free.width() - 3 * ratio) << Text(*frame) << " in " << Text(free);
}

// Sized by openbox narrower than the widest list, as a user drags the window's frame (it could be
// dragged 57 pixels wide), and lower than the layout, the window keeps its least width: its view
// shows every list of the palette and Enemies pages whole beside the bar down, its frame lies
// within the free area, and Tab through the server stops only at lists the window shows whole.
TEST_F(WindowFrame, SizedNarrowerThanAListKeepsItsLeastWidth) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    std::optional<FreePartChange> panel;
    QRect free;
    ASSERT_NO_FATAL_FAILURE(PanelAbove(0, panel, free));
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_TRUE(FrameWithin(window, free));
    // Asked through the server for 160 by 240 pixels: the height, which openbox grants, says that
    // it has answered.
    constexpr int kLow = 240;
    x.Resize(window.winId(), QSize(qRound(160 * ratio), qRound(kLow * ratio)));
    ASSERT_TRUE(WaitFor([&] { return window.height() == kLow; }, "openbox to size the window 240 pixels high"));
    EXPECT_GT(window.width(), 160) << "openbox made the window narrower than its least width";
    ASSERT_TRUE(FrameWithin(window, free));
    const QWidget* view = SidewaysFrame(window)->viewport();
    EXPECT_TRUE(WaitFor([&] { return DownBar(window)->isVisible(); },
                        "the window lower than the layout to show its bar down, at " + Text(window.geometry())));
    QWidget* rest = ed.Window().centralWidget();
    // A click where the page shows nothing to click, left of the bar down, gives the window the keyboard.
    ClickAt(rest, QPoint(rest->width() - 4 - DownBar(window)->width(), 4));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; }, "the window to become the active one"));
    for (const char* page : {"Round13", "Enemies1"}) {
        const std::string what = std::string(page) + " in a window sized to " + Text(window.geometry());
        ed.Menu(page);
        QApplication::processEvents();
        for (QComboBox* list : PageLists(ed))
            EXPECT_LE(list->width(), view->width()) << what << ": " << Name(list) << " is wider than the window's view";
        ExpectTabWalksEveryList(ed, rest, what, [&] {
            QWidget* from = QApplication::focusWidget();
            x.Press(XServer::Key::Tab);
            EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() != from; }, "Tab to move the focus"));
        });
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
        InEachFileDialog([&](ui::FileChooser* dialog) {
            const std::optional<QRect> frame = FrameWithin(*dialog, free);
            if (!frame) return;
            // Shrunk no more than needed: to the free area's height, but for what Qt's rounding of the
            // frame's margins and of the area's edges to logical pixels leaves, under three of them.
            EXPECT_GT(frame->height(), free.height() - 3 * ratio) << Text(*frame) << " in " << Text(free);
            ExpectEveryButtonWithin(x, dialog, free);
        });
    }
}

// Where a window stands on the server's screen agrees with where Qt has it, within a device pixel:
// the window manager has carried out what Qt last asked of it.
bool Agrees(const QRect& server, const QRect& logical, qreal ratio) {
    const QRect asked = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
    return std::abs(server.left() - asked.left()) <= 1 && std::abs(server.top() - asked.top()) <= 1 &&
           std::abs(server.right() - asked.right()) <= 1 && std::abs(server.bottom() - asked.bottom()) <= 1;
}

TEST_F(WindowFrame, MessageBoxesNamingALongFileLieCentredWithinTheFreeAreaWithTheirTextWhole) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Qt places a window in logical pixels, and openbox's frame margins are read back in them.
    const int slack = 2 * static_cast<int>(std::ceil(ratio)) + 1;
    for (const Refusal& r : {TooLongToSave(), TooShortToLoad()}) {
        SCOPED_TRACE(r.what);
        std::optional<FreePartChange> panel;
        QRect free;
        ASSERT_NO_FATAL_FAILURE(PanelAbove(0, panel, free));
        std::optional<QRect> windowFrame;
        InTheMessageBox(
            r,
            [&](Editor& ed) { windowFrame = FrameWithin(ed.Window(), free); },
            [&](Editor&, QMessageBox* box, const std::string& message) {
                const unsigned long id = box->winId();
                std::optional<QRect> frame;
                ASSERT_TRUE(WaitFor(
                    [&] {
                        frame = x.FrameOf(id);
                        return frame && Agrees(x.OnScreen(id), box->geometry(), ratio);
                    },
                    "openbox to frame the message box where Qt puts it"));
                EXPECT_TRUE(free.contains(*frame))
                    << "the box's frame lies at " << Text(*frame) << ", not all within the free area, " << Text(free);
                if (windowFrame) {
                    QRect wanted({}, frame->size());
                    wanted.moveCenter(windowFrame->center());
                    wanted.moveLeft(std::clamp(wanted.left(), free.left(), free.right() + 1 - wanted.width()));
                    wanted.moveTop(std::clamp(wanted.top(), free.top(), free.bottom() + 1 - wanted.height()));
                    EXPECT_LE(std::abs(frame->x() - wanted.x()), slack)
                        << "the box's frame lies at " << Text(*frame) << ", not at " << Text(wanted)
                        << ", over the window's frame at " << Text(*windowFrame);
                    EXPECT_LE(std::abs(frame->y() - wanted.y()), slack)
                        << "the box's frame lies at " << Text(*frame) << ", not at " << Text(wanted)
                        << ", over the window's frame at " << Text(*windowFrame);
                }
                ExpectWholeText(box, message);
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
