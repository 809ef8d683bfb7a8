// Runs in a real X server with no window manager, at every scale factor: a double click, made
// through the server, on each of the Sprite Workshop's shift buttons moves the checked tile by two
// steps, as two clicks do, and every kind of control acts on a double click and on a click soon after
// one on its neighbour as at scale 1, also where the pointer stands on a device pixel within a
// logical one.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QApplication>
#include <gtest/gtest.h>

#include "sprites/SpriteFixtures.h"
#include "support/ClickKinds.h"
#include "support/Driver.h"
#include "support/Wait.h"
#include "ui/Controls.h"
#include "x11/XServer.h"

using namespace testing_support;
using sprite_fixtures::Record;

namespace {

constexpr int kSheet = 23;

// A shift button, the record byte it moves (0 the Y coordinate, 1 the X one) and by how much.
struct Shift {
    const char* name;
    int byte;
    int step;
};
const Shift kShifts[] = {
    {"Panel107", 0, -10}, {"Panel100", 0, -1}, {"Panel101", 0, 1},  {"Panel108", 0, 10},
    {"Panel109", 1, -10}, {"Panel102", 1, -1}, {"Panel103", 1, 1}, {"Panel110", 1, 10},
};

int Shifted(int value, int step) {
    const int v = value + step;
    return v < 0 ? 255 : v > 255 ? 0 : v;
}

// Whether the window system has reported the pointer moving to `to`, a device pixel of the screen,
// over one of the application's windows. X hands its events on in the order they came, so once a
// move made after some clicks is seen, those clicks have been handed on too.
class MoveSeen : public QObject {
public:
    MoveSeen(QPoint to, qreal ratio) : to_(to), ratio_(ratio) { qApp->installEventFilter(this); }
    ~MoveSeen() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->isWindowType() && e->type() == QEvent::MouseMove && e->spontaneous())
            seen = seen || (static_cast<QMouseEvent*>(e)->globalPosition() * ratio_).toPoint() == to_;
        return false;
    }

private:
    QPoint to_;
    qreal ratio_;
};

class DoubleClick : public RealX {};

class DoubleClicksThroughX : public RealX, public ::testing::WithParamInterface<clicks::Case> {};

}  // namespace

TEST_F(DoubleClick, OnAShiftButtonMovesTheTileTwice) {
    sprite_fixtures::SpriteRom world;
    world.sheets[kSheet][0] = {std::vector<Record>{{0x90, 0xA0, 1, 0}, {0x91, 0xA1, 2, 0}}};
    Editor ed;
    x.MoveTo(0, 0);
    ed.LoadImage(world.Build());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ed.Menu("SpriteWorkshop1");
    ed.Control<ui::TComboBox>("SpriteSheet")->UserPick(kSheet);
    auto* tile1 = ed.Control<ui::TRadioButton>("RadioButton1");
    ASSERT_NE(tile1, nullptr);
    ASSERT_TRUE(tile1->Checked()) << "the sprite's first tile is the one the buttons move";
    const auto record = static_cast<std::size_t>(ed.State().SpriteOffset + 1);
    // The server clicks only what lies on its screen.
    const QRect screen = x.Screen();
    const auto text = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
               std::to_string(r.y());
    };
    for (const Shift& shift : kShifts) {
        QWidget* button = ed.Control(shift.name);
        ASSERT_NE(button, nullptr) << shift.name;
        const QRect on = x.Covers(button, button->rect());
        ASSERT_TRUE(screen.contains(on)) << "the shift button " << shift.name << " lies at device pixels "
                                         << text(on) << ", not all on the screen, " << text(screen);
    }

    for (const Shift& shift : kShifts) {
        SCOPED_TRACE(shift.name);
        QWidget* button = ed.Control(shift.name);
        ASSERT_NE(button, nullptr);
        // The device pixel at the button's middle, or the next one along where that begins a
        // logical pixel of the window: there Qt's rounding and the routing may part.
        const qreal ratio = window.windowHandle()->devicePixelRatio();
        const QPoint origin = x.Covers(&window, window.rect()).topLeft();
        const auto within = [&](int device, int windowOrigin) {
            const double logical = (device - windowOrigin) / ratio;
            return ratio != 1 && logical == std::floor(logical) ? device + 1 : device;
        };
        const QPoint middle = x.Covers(button, button->rect()).center();
        const QPoint at(within(middle.x(), origin.x()), within(middle.y(), origin.y()));
        const rom::RomImage before = ed.State().RomImage;
        const std::size_t byte = record + static_cast<std::size_t>(shift.byte);
        // The double click, then a move a device pixel on, over the same button.
        const QPoint after = at + QPoint(0, 1);
        MoveSeen moved(after, ratio);
        x.Clicks({at, at});
        x.MoveTo(after.x(), after.y());
        ASSERT_TRUE(WaitFor([&] { return moved.seen; }, "the pointer's move after the double click"));
        rom::RomImage expected = before;
        expected[byte] = static_cast<std::uint8_t>(Shifted(Shifted(before[byte], shift.step), shift.step));
        EXPECT_EQ(int(ed.State().RomImage[byte]), int(expected[byte])) << "moved by two steps of " << shift.step;
        EXPECT_TRUE(ed.State().RomImage == expected) << "nothing else written";
        x.MoveTo(0, 0);
    }
}

// The cases of the window system's own events (tests/scale), each click pressed and released through
// the server: the second of a pair comes with the first, well within a double click's time, and a
// first one only after a double click's time has passed since the case before.
TEST_P(DoubleClicksThroughX, ActAsAtScaleOne) {
    clicks::Stage stage(GetParam().kind);
    stage.window->move(100, 100);
    stage.window->show();
    ASSERT_TRUE(WaitShown(stage.window.get()));
    const double ratio = stage.window->windowHandle()->devicePixelRatio();
    ASSERT_NO_FATAL_FAILURE(stage.Place(ratio));
    SCOPED_TRACE("scale " + std::to_string(ratio) + ", " + stage.Where());
    const QPoint origin = x.Covers(stage.window.get(), stage.window->rect()).topLeft();
    QPoint first;
    stage.Play(GetParam(), [&](QPoint device, bool soon) {
        if (!soon) {
            first = origin + device;
            return;
        }
        QTest::qSleep(QApplication::doubleClickInterval() + 100);
        // Then a move a device pixel down, still over the control.
        const QPoint second = origin + device, after = second + QPoint(0, 1);
        MoveSeen moved(after, ratio);
        x.Clicks({first, second});
        x.MoveTo(after.x(), after.y());
        ASSERT_TRUE(WaitFor([&] { return moved.seen; }, "the pointer's move after the clicks"));
    }, true);
    x.MoveTo(0, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DoubleClicksThroughX, ::testing::ValuesIn(clicks::AllCases()));
