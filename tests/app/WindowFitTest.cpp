// Where the window opens: on the screen Qt puts it on, and within that screen's free area (what
// the desktop's panels leave of it) down to the last device pixel, its window manager's frame
// included. Qt gives every place and length in logical pixels, each rounded on its own from the
// device pixels the screen has, so at a ratio above 1 a free area's edge and length stand for
// more than one device pixel count: the window keeps within the least of them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/WindowPlace.h"

using app::Box;
using app::FrameMargins;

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
};

TEST(WindowFit, KeepsEveryDevicePixelOfTheWindowAndItsFrameWithinTheFreeArea) {
    for (const FitRow& r : kFitRows) {
        EXPECT_EQ(Text(app::FitWithin(kDesigned, r.free, r.ratio, r.frame)), Text(r.fitted)) << r.what;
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
};

TEST(WindowFit, OpensOnTheScreenUnderTheWindowsCentre) {
    for (const ScreenRow& r : kScreenRows) EXPECT_EQ(app::ScreenFor(r.window, r.screens), r.chosen) << r.what;
}

}  // namespace
