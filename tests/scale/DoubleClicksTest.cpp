// Runs at each scale factor a screen may have: a double click, and a click soon after a click on a
// neighbour, act on every kind of control as they do at scale 1, also where the device pixel under
// the pointer lies within a logical pixel, so that the application's routing has to correct where
// Qt's rounding would send the event. Qt keeps which control a press went down on and sends it the
// double click and the release; a press lost on the way leaves a button drawn down or a scroll
// bar's arrow held, and one sent twice makes a control act twice. The window system's events are
// made here; tests/x11 sends the same cases through a real X server.
#include <string>

#include <QWindow>
#include <gtest/gtest.h>

#include "support/ClickKinds.h"
#include "support/PlatformMouse.h"
#include "support/Wait.h"

using namespace testing_support;
using namespace testing_support::clicks;

namespace {

class DoubleClicks : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(DoubleClicks, ActAsAtScaleOne) {
    Stage stage(GetParam().kind);
    stage.window->show();
    ASSERT_TRUE(WaitShown(stage.window.get()));
    QWindow* handle = stage.window->windowHandle();
    const double ratio = handle->devicePixelRatio();
    ASSERT_NO_FATAL_FAILURE(stage.Place(ratio));
    SCOPED_TRACE("scale " + std::to_string(ratio) + ", " + stage.Where());
    stage.Play(GetParam(), [&](QPoint device, bool soon) { ClickDevicePixel(handle, device, soon ? 50 : kApart); });
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DoubleClicks, ::testing::ValuesIn(AllCases()));
