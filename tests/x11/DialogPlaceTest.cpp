// Runs in a real X server with no window manager, at 1.5 and 1.75 as well as at 1 and 2: the file
// dialogs open whole within the part of the screen the desktop leaves free for windows, where that
// part is lower than the dialog as Qt lays it out: moved into it, then shrunk to it, no smaller
// than the dialog's least size, so that every button of it can be reached. The free part is the
// desktop's work area, which Qt reads from the server; the editor's window fits itself into it too.
#include <string>

#include "ui/FileChooser.h"
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "support/Wait.h"
#include "x11/FileDialogs.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// A free part of the screen lower than the dialogs, in logical pixels (times the factor on the
// server).
struct Free {
    const char* what;
    QRect logical;
};
const Free kFree[] = {
    {"a 1024x600 screen at 1.5, 683 by 400", {0, 0, 683, 400}},
    {"right of a panel 60 wide, between panels above and below, 360 high", {60, 40, 700, 360}},
};

class DialogPlace : public RealX {};

TEST_F(DialogPlace, TheFileDialogsOpenWholeWithinAFreePartLowerThanThem) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Free& f : kFree) {
        SCOPED_TRACE(f.what);
        const QRect free = QRectF(QPointF(f.logical.topLeft()) * ratio, QSizeF(f.logical.size()) * ratio).toRect();
        x.SetWorkArea(free);
        const FreePartChange area([this] { x.SetWorkArea(std::nullopt); },
                                  "the desktop's work area of " + Text(free) + " device pixels");
        ASSERT_TRUE(area.seen);
        InEachFileDialog([&](ui::FileChooser* dialog) {
            const QRect shown = x.OnScreen(dialog->winId());
            EXPECT_TRUE(free.contains(shown))
                << "the dialog lies at device pixels " << Text(shown) << ", not all within " << Text(free);
            // Shrunk no more than needed: to the free part's height, but for what Qt's rounding to
            // logical pixels leaves.
            EXPECT_GE(dialog->height(), f.logical.height() - 1) << Text(dialog->geometry());
            ExpectEveryButtonWithin(x, dialog, free);
        });
    }
}

}  // namespace
