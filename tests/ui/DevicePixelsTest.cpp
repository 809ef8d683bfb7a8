// The size a window of a number of device pixels is taken as, so that its picture, painted over its
// logical pixels, reaches its far edge: a table of widths and heights at the scale factors a screen
// may have.
#include <string>

#include <gtest/gtest.h>

#include "ui/DevicePixels.h"

namespace {

struct Length {
    int device;
    double ratio;
    int taken;
};

const Length kLengths[] = {
    {1000, 1, 1000},     {1000, 2, 1000},    {1001, 2, 1001},     // whole factors reach every edge
    {1001, 1.25, 1001},  {1002, 1.25, 1002}, {1003, 1.25, 1003},  // so does Qt's nearest at 1.25
    {1001, 1.5, 1001},   {1002, 1.5, 1002},                       // and at 1.5
    {999, 1.75, 999},    {998, 1.75, 998},   {1005, 1.75, 1005},  // and mostly at 1.75, but
    {1000, 1.75, 1001},  {1007, 1.75, 1008}, {699, 1.75, 700},    // 571, 575, 399 paint 999, 1006, 698
    {6, 1.75, 7},        {1, 1.75, 1},       {0, 1.75, 0},        // the smallest
    {1366, 1.75, 1366},  {768, 1.75, 768},                        // a laptop's screen
};

TEST(DevicePixels, AWindowIsTakenAsASizeWhosePictureReachesItsEdges) {
    for (const Length& l : kLengths) {
        SCOPED_TRACE(std::to_string(l.device) + " device pixels at " + std::to_string(l.ratio));
        const int taken = ui::CoveringDeviceLength(l.device, l.ratio);
        EXPECT_EQ(taken, l.taken);
        // Qt's nearest logical length to what it is given is the fewest that reach the window's edge.
        const int logical = ui::NearestLogical(taken, l.ratio);
        EXPECT_GE(ui::DeviceEdge(logical, l.ratio), l.device);
        EXPECT_LT(ui::DeviceEdge(logical - 1, l.ratio), l.device);
    }
}

}  // namespace
