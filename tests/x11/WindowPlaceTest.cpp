// Runs in a real X server with no window manager, at every scale factor: the window opens whole
// within the part of the screen the desktop leaves free for windows, moved and then shrunk where
// that part is smaller than the window, and exactly where it was designed to go where it is big
// enough. The free part is what a desktop's panels leave of the screen (its work area), which Qt
// reads from the server as it reads a smaller screen's size; the server's own screen stays as it
// is for the other tests.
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

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// The screen's free part set to `area` (device pixels) for as long as this stands, once Qt has
// read it; the whole screen again after.
class WorkArea {
public:
    WorkArea(XServer& x, QRect area) : x_(x) {
        x_.SetWorkArea(area);
        seen = WaitFor([] { return Screen()->availableGeometry() != Screen()->geometry(); },
                       "Qt to read the desktop's work area of " + Text(area) + " device pixels");
    }
    ~WorkArea() {
        x_.SetWorkArea(std::nullopt);
        EXPECT_TRUE(WaitFor([] { return Screen()->availableGeometry() == Screen()->geometry(); },
                            "Qt to read that the whole screen is free again"));
    }
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;
    static QScreen* Screen() { return QGuiApplication::primaryScreen(); }
    ::testing::AssertionResult seen = ::testing::AssertionSuccess();

private:
    XServer& x_;
};

// A free part of the screen, in logical pixels (times the factor on the server), and where the
// window opens in it.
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
};

using WindowPlace = RealX;

TEST_F(WindowPlace, OpensWholeWithinAFreePartSmallerThanIt) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.what);
        const QRect device(QRectF(QPointF(p.free.topLeft()) * ratio, QSizeF(p.free.size()) * ratio).toRect());
        ASSERT_TRUE(x.Screen().contains(device)) << "the case's free part lies on the server's screen";
        const WorkArea area(x, device);
        ASSERT_TRUE(area.seen);
        Editor ed;
        ASSERT_TRUE(WaitShown(&ed.Window()));
        // Moved and shrunk no more than needed: at a fractional factor a logical pixel more, where
        // the far edge would fall past the free part's in device pixels.
        const QRect g = ed.Window().geometry();
        if (ratio == std::floor(ratio)) {
            EXPECT_EQ(g, p.window) << Text(g);
        } else {
            for (const auto& [got, meant] : {std::pair{g.x(), p.window.x()}, std::pair{g.y(), p.window.y()},
                                             std::pair{g.width(), p.window.width()},
                                             std::pair{g.height(), p.window.height()}})
                EXPECT_LE(std::abs(got - meant), 1) << Text(g) << " for " << Text(p.window);
        }
        // Where the server shows it: all of it, menu bar included, within the free part.
        const QRect shown = x.OnScreen(ed.Window().winId());
        EXPECT_TRUE(device.contains(shown)) << "the window lies at device pixels " << Text(shown)
                                            << ", not all within the free part, " << Text(device);
        // The heights follow the window's height as at any other.
        const int h = ed.Window().height();
        EXPECT_EQ(ed.Control("GroupBox1")->height(), h - 284);
        EXPECT_EQ(ed.Control("GroupBox2")->y(), h - 284);
        EXPECT_EQ(ed.Control("GroupBox3")->y(), h - 284);
        EXPECT_EQ(ed.Control("ScrollBox3")->height(), h - 299);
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
