// Runs in an X server of its own where the window manager openbox frames every window with borders
// and a title bar, on a 1280x800 screen, lower than the window at factor 1 and smaller both ways at
// 2: once the window is shown, the whole frame lies within the part of the screen the desktop
// leaves free for windows, title bar included, on the bare screen and below a panel along its top.
// The window manager's frame is no part of the window Qt places: the window fits it in once the
// manager has framed it.
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Wait.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) +
           "," + std::to_string(r.y());
}

class WindowFrame : public RealX {
protected:
    void SetUp() override {
        RealX::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor([&] { return x.WindowManager() == "Openbox"; },
                            "openbox to manage the X server's screen (./drovnik.sh test starts it)"));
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
        // The panel, once openbox has kept it free for windows and Qt has read that.
        std::optional<FreePartChange> panel;
        if (c.panel) {
            const unsigned long id = x.OpenPanel(c.panel);
            panel.emplace([this, id] { x.CloseWindow(id); },
                          "a panel " + std::to_string(c.panel) + " pixels high");
            ASSERT_TRUE(panel->seen);
        }
        // The free area as openbox sets it for every program, Qt among them, to read.
        const std::optional<QRect> free = x.WorkArea();
        ASSERT_TRUE(free) << "openbox sets the desktop's work area";
        ASSERT_EQ(*free, x.Screen().adjusted(0, c.panel, 0, 0)) << Text(*free);
        ASSERT_LT(free->height(), 807 * ratio) << "the free area is lower than the window";

        Editor ed;
        ASSERT_TRUE(WaitShown(&ed.Window()));
        const unsigned long id = ed.Window().winId();
        std::optional<QRect> frame;
        EXPECT_TRUE(WaitFor(
            [&] {
                frame = x.FrameOf(id);
                return frame && free->contains(*frame);
            },
            "openbox's frame of the window to lie within the free area, " + Text(*free)))
            << "the frame lies at " << (frame ? Text(*frame) : std::string("none: the window is not framed"));
        if (!frame) continue;
        // Shrunk no more than needed: to the free area's height, but for what Qt's rounding of the
        // frame and of the area to logical pixels leaves, under two of them.
        EXPECT_GT(frame->height(), free->height() - 2 * ratio) << Text(*frame) << " in " << Text(*free);
        const QRect client = x.OnScreen(id);
        EXPECT_TRUE(frame->contains(client) && frame->top() < client.top())
            << "the frame, " << Text(*frame) << ", holds a title bar above the window, " << Text(client);
    }
}

}  // namespace
