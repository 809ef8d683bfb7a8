// Where the window opens: on the screen Qt puts it on, and within that screen's free area (what
// the desktop's panels leave of it) down to the last device pixel, its window manager's frame
// included. Qt gives every place and length in logical pixels, each rounded on its own from the
// device pixels the screen has, so at a ratio above 1 a free area's edge and length stand for
// more than one device pixel count: the window keeps within the least of them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/WindowPlace.h"

using ui::Box;
using ui::FrameMargins;
using ui::LeastSize;

namespace {

std::string Text(const Box& b) {
    return std::to_string(b.width) + "x" + std::to_string(b.height) + " at " + std::to_string(b.x) + "," +
           std::to_string(b.y);
}

// The window as it asks to open, at the design's place and size.
const Box kDesigned{242, 53, 1133, 807};

struct FitRow {
    const char* what;
    Box free;
    double ratio;
    FrameMargins frame;
    Box fitted;
    // The window's least size: a dialog's, which its layout sets.
    LeastSize least = {};
};
const FitRow kFitRows[] = {
    {"a 1024x600 screen at 1.5, which Qt gives as 683 by 400", {0, 0, 683, 400}, 1.5, {}, {0, 0, 682, 400}},
    {"a 1024x600 screen at 1.75 (585 by 343, 1023 or 1024 device pixels wide)",
     {0, 0, 585, 343}, 1.75, {}, {0, 0, 584, 343}},
    {"a 1366x768 screen at 1.25 (1093 by 614, 767 or 768 device pixels high)",
     {0, 0, 1093, 614}, 1.25, {}, {0, 0, 1093, 613}},
    {"an 800x480 screen at 2, which may be 1599 or 1600 device pixels wide",
     {0, 0, 800, 480}, 2, {}, {0, 0, 799, 479}},
    {"a panel 5 device pixels wide on the left at 1.75, which Qt gives as 3",
     {3, 0, 700, 400}, 1.75, {}, {4, 0, 699, 400}},
    {"a panel 25 device pixels high at the top of a 1280x800 screen at 2, which Qt gives as 13",
     {0, 13, 640, 388}, 2, {}, {0, 13, 639, 387}},
    {"openbox's frame on a 1280x800 screen", {0, 0, 1280, 800}, 1, {1, 20, 1, 5}, {146, 20, 1133, 775}},
    {"openbox's frame on a 1280x800 screen at 2", {0, 0, 640, 400}, 2, {1, 10, 1, 3}, {1, 10, 637, 386}},
    {"openbox's frame on a 1280x800 screen at 1.5", {0, 0, 853, 533}, 1.5, {1, 13, 1, 3}, {1, 13, 850, 516}},
    {"a least width above the free area's: as wide as that, at its left edge", {0, 0, 683, 400}, 1.5, {},
     {0, 0, 700, 400}, {700, 300}},
    {"a least height above the free area's, framed at 2: the title bar at the area's top, the window as low as it "
     "can be", {0, 0, 640, 400}, 2, {1, 10, 1, 3}, {1, 10, 637, 450}, {485, 450}},
    {"a least size within the free area binds nothing", {0, 0, 683, 400}, 1.5, {}, {0, 0, 682, 400}, {485, 273}},
};

TEST(WindowFit, KeepsEveryDevicePixelOfTheWindowAndItsFrameWithinTheFreeArea) {
    for (const FitRow& r : kFitRows) {
        EXPECT_EQ(Text(ui::FitWithin(kDesigned, r.free, r.ratio, r.frame, r.least)), Text(r.fitted)) << r.what;
    }
}

struct ScreenRow {
    const char* what;
    std::vector<Box> screens;
    Box window;
    int chosen;
};
const ScreenRow kScreenRows[] = {
    {"the corner on the first screen, the centre on the second",
     {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}}, {1000, 53, 1133, 807}, 1},
    {"the centre on neither, the window over both",
     {{0, 0, 1000, 1000}, {1000, 0, 1000, 500}}, {800, 400, 600, 400}, 1},
    {"an even width: QRect's centre is the last column of the first screen, not the second's first",
     {{0, 0, 1000, 800}, {1000, 0, 1000, 800}}, {500, 100, 1000, 400}, 0},
    {"an even height: the centre is the last row of the upper screen",
     {{0, 0, 1000, 800}, {0, 800, 1000, 800}}, {100, 600, 400, 400}, 0},
    {"two pixels wide across the first screen's left edge: QRect's centre is rounded toward zero",
     {{0, 0, 1000, 800}, {-1000, 0, 1000, 800}}, {-1, 100, 2, 400}, 0},
};

TEST(WindowFit, OpensOnTheScreenUnderTheWindowsCentre) {
    for (const ScreenRow& r : kScreenRows) EXPECT_EQ(ui::ScreenFor(r.window, r.screens), r.chosen) << r.what;
}

}  // namespace
