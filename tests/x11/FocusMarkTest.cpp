// Runs at each scale factor, in a real X server with no window manager: Tab, pressed through the X
// server, walks the first stops of a page of each kind of Tab stop (lists picked from only, lists
// to type in, colour lists, the Sprite Workshop's "Tile n" radio buttons), and each stop, as the
// server shows it, bears the focus mark: the pixels the user sees, not a picture painted for the
// asking, checked as the Tab walk test checks the stops' own pictures.
#include <string>

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/FocusMark.h"
#include "support/KeyboardWindow.h"
#include "support/SyntheticRom.h"
#include "ui/ColorBox.h"
#include "ui/InputRules.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// A page, opened by its menu item, and the stop Tab walks to from its start, passing the others.
struct Walk {
    const char* page;
    const char* last;
};

const Walk kWalks[] = {
    {"AlterDoorways1", "DoorS"},            // lists picked from only
    {"BrasksLab1", "CrawLeftB"},            // lists to type in
    {"Round14", "PSelect"},                 // the colour lists, then a list to type in
    {"SpriteWorkshop1", "SpriteTile01Mode"},  // lists, and the checked "Tile 1" between them
};

// How many stops a walk may pass before its last: far more than any of them has.
constexpr int kMostStops = 12;

// The logical pixels around a stop that its pictures take in: up to its neighbours, which stand as
// close as two pixels, and far enough to see a mark drawn off the stop.
constexpr int kAround = 2;

bool IsStop(const QWidget* w) {
    return dynamic_cast<const ui::TComboBox*>(w) || dynamic_cast<const ui::TColorBox*>(w) ||
           dynamic_cast<const ui::TRadioButton*>(w);
}

class FocusMark : public RealX {};

// Each stop is seen with the focus, then with the focus given to the window's rest, where it stands
// (the frames do not move), and then given back for the walk to go on.
TEST_F(FocusMark, EveryKindOfTabStopShowsItsMarkOnTheScreen) {
    Editor ed;
    x.MoveTo(0, 0);
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_FALSE(window.frameGeometry().contains(QPoint(0, 0)));
    bool active = false;
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.page);
        ed.Menu(walk.page);
        QWidget* last = ed.Control(walk.last);
        ASSERT_NE(last, nullptr);
        if (!active) {
            // A click on the page where it shows nothing gives the window the keyboard; the pointer
            // then leaves the window, over no control.
            QWidget* page = last->parentWidget();
            QPoint blank(-1, -1);
            for (int y = 2; y < page->height() && blank.x() < 0; y += 7)
                for (int x0 = 2; x0 < page->width() && blank.x() < 0; x0 += 7)
                    if (!page->childAt(x0, y)) blank = QPoint(x0, y);
            ASSERT_GE(blank.x(), 0) << "the page shows something everywhere";
            ClickAt(page, blank);
            ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; },
                                "a click in the page to make the window the active one"));
            x.MoveTo(0, 0);
            active = true;
        }
        ASSERT_FALSE(IsStop(QApplication::focusWidget())) << "a page opens with no control focused";

        for (int step = 0; step <= kMostStops; ++step) {
            QWidget* was = QApplication::focusWidget();
            x.Press(XServer::Key::Tab);
            ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != was && IsStop(QApplication::focusWidget()); },
                                "Tab to give the next stop the focus"));
            QWidget* stop = QApplication::focusWidget();
            SCOPED_TRACE(Name(stop));
            // The stop and the pictures where Qt places them on the screen, in device pixels.
            const qreal ratio = window.windowHandle()->devicePixelRatio();
            const QPoint from = x.Covers(stop, stop->rect().adjusted(-kAround, -kAround, kAround, kAround)).topLeft();
            const QRect control = x.Covers(stop, stop->rect()).translated(-from);
            const QPoint windowFrom = x.OnScreen(window.winId()).topLeft() - from;
            const QRect field = FieldOf(stop, ratio, stop->mapTo(&window, QPoint(0, 0))).translated(windowFrom);
            const QImage focused = Shown(stop, kAround);

            ASSERT_TRUE(ui::RestFocus(&window));
            ASSERT_TRUE(WaitFor([&] { return !stop->hasFocus(); }, "the window's rest to take the focus"));
            const QImage unfocused = Shown(stop, kAround);
            const QRgb page = stop->parentWidget()->palette().color(QPalette::Window).rgb();
            EXPECT_EQ(FocusMarkFault(focused, unfocused, control, ratio, page, field), "");

            stop->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(WaitFor([&] { return stop->hasFocus(); }, "the stop to take the focus back"));
            if (Name(stop) == walk.last) break;
            ASSERT_LT(step, kMostStops) << "Tab never reached " << walk.last;
        }
    }
}

}  // namespace
