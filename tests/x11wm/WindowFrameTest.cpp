// Runs in an X server of its own where the window manager openbox frames every window with borders
// and a title bar, on a 1280x800 screen, lower than the window at factor 1 and smaller both ways at
// 2: once the window is shown, the whole frame lies within the part of the screen the desktop
// leaves free for windows, title bar included, on the bare screen and below a panel along its top.
// The window manager's frame is no part of the window Qt places: the window fits it in once the
// manager has framed it. So do the file dialogs, at 1.5 and 1.75 too, where the free area is lower
// than a dialog with its frame: moved into it, then shrunk to it, no smaller than their least size.
#include <algorithm>
#include <optional>
#include <string>

#include "ui/FileChooser.h"
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Wait.h"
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

}  // namespace
