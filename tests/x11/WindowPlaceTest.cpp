// Runs in a real X server with no window manager, at every scale factor: the window opens whole
// within the part of the screen the desktop leaves free for windows, moved and then shrunk where
// that part is smaller than the window, and exactly where it was designed to go where it is big
// enough. The free part is what a desktop's panels leave of the screen (its work area), which Qt
// reads from the server as it reads a smaller screen's size; the server's own screen stays as it
// is for the other tests.
#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// A free part of the screen, in logical pixels (times the factor on the server), and where the
// window opens in it at factor 1.
struct Place {
    const char* what;
    QRect free;
    QRect window;
};
const Place kPlaces[] = {
    {"smaller both ways (1400x1000 device pixels at 1.25)", {0, 0, 1120, 800}, {0, 0, 1120, 800}},
    {"wide enough once the window moves left", {0, 0, 1300, 900}, {167, 53, 1133, 807}},
    {"panels above and to the left, too low", {100, 40, 1200, 700}, {167, 40, 1133, 700}},
    {"starting right of and below the designed place, smaller", {300, 100, 1000, 600}, {300, 100, 1000, 600}},
    {"800x480", {0, 0, 800, 480}, {0, 0, 800, 480}},
    // Narrower than the window's least width, the widest list beside the bar down: the window keeps
    // within the free part all the same, as wide as it is.
    {"narrower than the widest list (800x480 device pixels at 2)", {0, 0, 400, 480}, {0, 0, 400, 480}},
    {"a panel to the left leaving less than the widest list", {100, 20, 420, 460}, {100, 20, 420, 460}},
};

class WindowPlace : public RealX {
protected:
    // Opens the editor with the screen's free part at `device` (device pixels), and checks what
    // holds wherever it opens there: all of the window, menu bar included, lies within the free
    // part on the server's screen, and the heights follow the window's height as at any other, down
    // to the layout's least height (353), below which the window scrolls down to that height's
    // layout (a 1024x600 screen at 1.75 and 2). Where it opened, in logical pixels.
    void OpenWithin(const QRect& device, QRect& opened) {
        ASSERT_TRUE(x.Screen().contains(device)) << "the case's free part lies on the server's screen";
        x.SetWorkArea(device);
        const FreePartChange area([this] { x.SetWorkArea(std::nullopt); },
                                  "the desktop's work area of " + Text(device) + " device pixels");
        ASSERT_TRUE(area.seen);
        Editor ed;
        ASSERT_TRUE(WaitShown(&ed.Window()));
        opened = ed.Window().geometry();
        const QRect shown = x.OnScreen(ed.Window().winId());
        EXPECT_TRUE(device.contains(shown)) << "the window lies at device pixels " << Text(shown)
                                            << ", not all within the free part, " << Text(device);
        const int h = std::max(ed.Window().height(), 353);
        EXPECT_EQ(ed.Control("GroupBox1")->height(), h - 284);
        EXPECT_EQ(ed.Control("GroupBox2")->y(), h - 284);
        EXPECT_EQ(ed.Control("GroupBox3")->y(), h - 284);
        EXPECT_EQ(ed.Control("ScrollBox3")->height(), h - 299);
    }
};

TEST_F(WindowPlace, OpensWholeWithinAFreePartSmallerThanIt) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.what);
        QRect g;
        OpenWithin(QRectF(QPointF(p.free.topLeft()) * ratio, QSizeF(p.free.size()) * ratio).toRect(), g);
        // Moved and shrunk no more than needed: above a ratio of 1 a logical pixel more, where Qt's
        // logical free part may stand for one device pixel fewer than the case's.
        for (const auto& [got, meant] : {std::pair{g.x(), p.window.x()}, std::pair{g.y(), p.window.y()},
                                         std::pair{g.width(), p.window.width()},
                                         std::pair{g.height(), p.window.height()}})
            EXPECT_LE(std::abs(got - meant), ratio == 1 ? 0 : 1) << Text(g) << " for " << Text(p.window);
    }
}

// Screens and free parts as the server has them, in device pixels at every factor: at a fractional
// factor, or an odd edge at 2, Qt's logical free part measures more device pixels than it has.
struct DevicePlace {
    const char* what;
    QRect free;
};
const DevicePlace kDevicePlaces[] = {
    {"a 1024x600 screen", {0, 0, 1024, 600}},
    {"a 1366x768 screen", {0, 0, 1366, 768}},
    {"a 1280x800 screen below a panel 25 pixels high and right of one 45 wide", {45, 25, 1235, 775}},
};

TEST_F(WindowPlace, OpensWholeWithinAFreePartOfAnyDevicePixels) {
    for (const DevicePlace& p : kDevicePlaces) {
        SCOPED_TRACE(p.what);
        QRect opened;
        OpenWithin(p.free, opened);
    }
}

TEST_F(WindowPlace, OpensWhereDesignedOnAScreenBigEnough) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QGuiApplication::primaryScreen()->geometry())
        << "the whole screen is free";
    Editor ed;
    ASSERT_TRUE(WaitShown(&ed.Window()));
    EXPECT_EQ(ed.Window().geometry(), QRect(242, 53, 1133, 807)) << Text(ed.Window().geometry());
    const QRect shown = x.OnScreen(ed.Window().winId());
    EXPECT_TRUE(x.Screen().contains(shown)) << Text(shown);
}

}  // namespace
