// Runs in a real X server with no window manager, at 1, 1.25, 1.5 and 2: a message box that names
// a long file opens centred over the window and whole within the part of the screen the desktop
// leaves free for windows, however long the name, and shows its text whole, the name wrapped
// within the box (at its slashes, and anywhere in a name too long for a line), on the smallest
// screen the tests use and on larger ones.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>

#include "support/Wait.h"
#include "x11/MessageBoxes.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

struct Row {
    const char* screen;
    Refusal refusal;
    // The desktop's free part, in device pixels, or in logical pixels (times the factor on the
    // server) where `logical`; the whole screen where empty.
    QRect free;
    bool logical = false;
};

const Row kRows[] = {
    {"on an 800x480 screen", TooLongToSave(), {0, 0, 800, 480}},
    {"on a 1366x768 screen", TooLongToSave(), {0, 0, 1366, 768}},
    {"on the whole screen", TooLongToSave(), {}},
    // Qt's box is no wider than the free part less 480 pixels where that is wider than 1024: the
    // name was cut off at the box's edge.
    {"in a free part of 1093x614 logical pixels, a 1366x768 screen's at 1.25", TooShortToLoad(),
     {0, 0, 1093, 614}, true},
};

class MessageBoxPlace : public RealX {};

TEST_F(MessageBoxPlace, OpensCentredOverTheWindowWholeWithinTheFreePartWithItsTextWhole) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Qt places a window in logical pixels: its device pixels lie within a logical pixel and one of
    // rounding of where the middle is.
    const int slack = static_cast<int>(std::ceil(ratio)) + 1;
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.refusal.what) + " " + row.screen);
        const QRect free =
            row.free.isEmpty() ? x.Screen()
            : row.logical      ? QRectF(QPointF(row.free.topLeft()) * ratio, QSizeF(row.free.size()) * ratio).toRect()
                               : row.free;
        std::optional<FreePartChange> area;
        if (!row.free.isEmpty()) {
            x.SetWorkArea(free);
            area.emplace([this] { x.SetWorkArea(std::nullopt); },
                         "the desktop's work area of " + Text(free) + " device pixels");
            ASSERT_TRUE(area->seen);
        }
        InTheMessageBox(row.refusal, nullptr, [&](Editor& ed, QMessageBox* box, const std::string& message) {
            const QRect shown = x.OnScreen(box->winId());
            const QRect window = x.OnScreen(ed.Window().winId());
            EXPECT_TRUE(free.contains(shown))
                << "the box lies at device pixels " << Text(shown) << ", not all within " << Text(free);
            // Centred over the window, moved no more than it takes to lie within the free part.
            QRect wanted({}, shown.size());
            wanted.moveCenter(window.center());
            wanted.moveLeft(std::clamp(wanted.left(), free.left(), free.right() + 1 - wanted.width()));
            wanted.moveTop(std::clamp(wanted.top(), free.top(), free.bottom() + 1 - wanted.height()));
            EXPECT_LE(std::abs(shown.x() - wanted.x()), slack)
                << "the box lies at " << Text(shown) << ", not at " << Text(wanted) << ", over the window at "
                << Text(window);
            EXPECT_LE(std::abs(shown.y() - wanted.y()), slack)
                << "the box lies at " << Text(shown) << ", not at " << Text(wanted) << ", over the window at "
                << Text(window);
            ExpectWholeText(box, message);
        });
    }
}

}  // namespace
