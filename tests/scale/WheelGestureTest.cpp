// Runs at each scale factor: a run of wheel turns is one gesture that goes wholly where its first
// turn went. A page scrolled past a focused list goes on scrolling when the list comes under the
// pointer; only a gesture begun over the focused list steps it.
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "sprites/SpriteFixtures.h"
#include "support/Driver.h"
#include "support/KeyboardWindow.h"
#include "support/ListPick.h"
#include "support/SyntheticRom.h"
#include "ui/ColorBox.h"

using namespace testing_support;

namespace {

// One notch at `at` of the window, at `time` ms, as the platform hands it to the window: down
// (toward the user) unless `up`.
void TurnAt(QWidget& main, QPoint at, quint64 time, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
            bool up = false) {
    QWindow* window = main.windowHandle();
    QWheelEvent wheel(QPointF(at), window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, up ? 120 : -120),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    wheel.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window, &wheel);
}

// The Enemies page with "Sprite Used:" focused by a click on its text part.
class WheelGesture : public ::testing::Test {
protected:
    void SetUp() override {
        ed.LoadImage(MakeSyntheticRom());
        ASSERT_TRUE(WaitActive(&main));
        ed.Menu("Enemies1");
        list = ed.Control<ui::TComboBox>("EnemyFrameSprite");
        ASSERT_NE(list, nullptr);
        frame = ed.Control<ui::TScrollBox>("ScrollBox11");
        ASSERT_TRUE(frame->isAncestorOf(list));
        testing_support::ClickText(list);
        QApplication::processEvents();
        QApplication::setActiveWindow(&main);
        QApplication::processEvents();
        ASSERT_TRUE(list->hasFocus());
        list->SetItemIndex(1);
        // How far a notch scrolls the frame, measured where nothing takes the wheel.
        frame->SetVertPosition(0);
        const QPoint blank = frame->viewport()->mapTo(&main, QPoint(frame->viewport()->width() - 4, 4));
        TurnAt(main, blank, time);
        step = frame->VertPosition();
        ASSERT_GT(step, 0);
        frame->SetVertPosition(0);
        time += 5000;
    }
    // Where the pointer stands so that the list comes under it after `turns` notches of the frame.
    QPoint PointerAbove(int turns) const {
        const QPoint top = list->mapTo(&main, QPoint(list->width() / 2, list->height() / 2));
        return top - QPoint(0, turns * step);
    }
    bool UnderPointer(QPoint at) const { return main.childAt(at) == list || list->isAncestorOf(main.childAt(at)); }

    Editor ed;
    QWidget& main = ed.Window();
    ui::TComboBox* list = nullptr;
    ui::TScrollBox* frame = nullptr;
    int step = 0;
    quint64 time = 1000;
};

}  // namespace

// Six notches at a normal pace, begun over the page above the focused list: the frame takes every
// one of them, also those that come while the list lies under the pointer, and no byte changes;
// also after a gesture of its own over the list has stepped it.
TEST_F(WheelGesture, AGestureBegunOverThePageScrollsPastAFocusedList) {
    for (const bool steppedBefore : {false, true}) {
        SCOPED_TRACE(steppedBefore ? "the list stepped by the wheel before" : "the list as the click left it");
        if (steppedBefore) {
            TurnAt(main, PointerAbove(0), time += 5000);
            ASSERT_EQ(list->ItemIndex(), 2) << "the wheel over the focused list to step it";
            frame->SetVertPosition(0);
            time += 5000;
        }
        const QPoint at = PointerAbove(2);
        ASSERT_FALSE(UnderPointer(at));
        const rom::RomImage before = ed.State().RomImage;
        const int entry = list->ItemIndex();
        bool passed = false;
        for (int turn = 0; turn < 6; ++turn) {
            passed = passed || UnderPointer(at);
            const int scrolled = frame->VertPosition();
            TurnAt(main, at, time += 120);
            EXPECT_GT(frame->VertPosition(), scrolled) << "turn " << turn;
        }
        ASSERT_TRUE(passed) << "the list never came under the pointer";
        EXPECT_EQ(list->ItemIndex(), entry);
        EXPECT_TRUE(ed.State().RomImage == before);
    }
}

// Once the frame's gesture has brought the list under the pointer, the next turn is the list's only
// where a new gesture begins: after a pause of more than a second, with the pointer moved by more
// than a few pixels, whichever way it moved, or after a click on the list where the pointer stands.
TEST_F(WheelGesture, OnlyANewGestureOverTheFocusedListStepsIt) {
    const struct {
        const char* way;
        quint64 after;  // ms after the gesture's last turn
        QPoint moved;
        bool click;  // on the list at the pointer, before the turn
        bool listSteps;
    } ways[] = {
        {"the gesture goes on", 300, QPoint(2, 1), false, false},
        {"after a pause", 1500, QPoint(0, 0), false, true},
        {"the pointer moved right", 300, QPoint(10, 0), false, true},
        {"the pointer moved left", 300, QPoint(-10, 0), false, true},
        {"the pointer moved up", 300, QPoint(0, -8), false, true},
        {"the pointer moved down", 300, QPoint(0, 8), false, true},
        {"the pointer moved up and left, a few pixels each way", 300, QPoint(-4, -3), false, true},
        {"after a click on the list", 300, QPoint(0, 0), true, true},
    };
    for (const auto& way : ways) {
        list->UserPick(1);
        frame->SetVertPosition(0);
        const QPoint at = PointerAbove(2);
        for (int turn = 0; turn < 2; ++turn) TurnAt(main, at, time += 120);
        ASSERT_TRUE(UnderPointer(at + way.moved)) << way.way;
        const rom::RomImage before = ed.State().RomImage;
        const int scrolled = frame->VertPosition();
        if (way.click) {
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, at + way.moved);
            if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
            ASSERT_FALSE(QApplication::activePopupWidget()) << way.way;
            ASSERT_TRUE(list->hasFocus()) << way.way;
        }
        TurnAt(main, at + way.moved, time += way.after);
        EXPECT_EQ(list->ItemIndex(), way.listSteps ? 2 : 1) << way.way;
        EXPECT_EQ(ed.State().RomImage == before, !way.listSteps) << way.way;
        EXPECT_EQ(frame->VertPosition() == scrolled, way.listSteps) << way.way;
        time += 5000;
    }
}

// The workshop's page in a window lower than the page: the wheel over the page beside the tile
// rows scrolls the page; over tile rows that reach past their frame it scrolls them alone, also
// once they have reached their end, and the page stays where it is; over tile rows that fit their
// frame, which cannot scroll, it scrolls the page, as anywhere else on it.
TEST(WorkshopInALowWindow, TheWheelScrollsTheFrameUnderThePointer) {
    constexpr int kLongSheet = 23;  // its sprite 0 made longer than the tile rows' frame
    const struct {
        const char* where;
        int sheet;         // kLongSheet, or sheet 0, whose sprite 0 has a single tile row
        bool overRows;     // the pointer over the tile rows, else over the page beside them
        int turns;
        bool pageScrolls;  // else the tile rows scroll, to their end
    } rows[] = {
        {"over the page beside the tile rows", kLongSheet, false, 3, true},
        {"over tile rows longer than their frame, on past their end", kLongSheet, true, 40, false},
        {"over tile rows that fit their frame", 0, true, 3, true},
    };
    sprite_fixtures::SpriteRom world;
    std::vector<sprite_fixtures::Record> records(30, sprite_fixtures::Record{0x90, 0xA0, 1, 0});
    world.sheets[kLongSheet][0] = {records};
    Editor ed;
    ed.LoadImage(world.Build());
    QWidget& main = ed.Window();
    ASSERT_TRUE(ed.WaitActive());
    main.resize(main.width(), 650);
    ed.Menu("SpriteWorkshop1");
    auto* page = ed.Control<ui::TScrollBox>("ScrollBox8");
    auto* tiles = ed.Control<ui::TScrollBox>("ScrollBox9");
    quint64 time = 1000;
    for (const auto& row : rows) {
        ed.Control<ui::TComboBox>("SpriteSheet")->UserPick(row.sheet);
        QApplication::processEvents();
        ASSERT_GT(page->verticalScrollBar()->maximum(), 0) << row.where << ": the page reaches past its frame";
        ASSERT_EQ(tiles->verticalScrollBar()->maximum() > 0, row.sheet == kLongSheet) << row.where;
        page->SetVertPosition(0);
        tiles->SetVertPosition(0);
        const QPoint at = row.overRows ? tiles->viewport()->mapTo(&main, QPoint(10, 10))
                                       : page->viewport()->mapTo(&main, QPoint(page->viewport()->width() - 4, 150));
        time += 5000;  // a gesture of its own
        for (int turn = 0; turn < row.turns; ++turn) TurnAt(main, at, time += 120);
        EXPECT_EQ(page->VertPosition() > 0, row.pageScrolls) << row.where << ", the page at " << page->VertPosition();
        EXPECT_EQ(tiles->VertPosition(), row.pageScrolls ? 0 : tiles->verticalScrollBar()->maximum()) << row.where;
    }
}

// A palette page in a window too short to show it whole, its first colour box focused: a gesture
// begun over the page above the box scrolls the frame at every turn, also while the box lies under
// the pointer, and the box keeps its colour, as does the panel that shows it.
TEST(ColourBoxInAShortWindow, AGestureBegunOverThePageScrollsPastIt) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& main = ed.Window();
    ASSERT_TRUE(ed.WaitActive());
    main.resize(main.width(), 450);
    ed.Menu("Round14");
    QApplication::processEvents();
    auto* frame = ed.Control<ui::TScrollBox>("ScrollBox5");
    auto* box = ed.Control<ui::TColorBox>("ColorBox1");
    QWidget* panel = ed.Control("ColorPanel1");
    ASSERT_TRUE(frame->isAncestorOf(box));
    // The user scrolls the box into view and clicks it; the popup the click opens, Escape closes.
    frame->SetVertPosition(box->mapTo(frame->Content(), QPoint(0, 0)).y());
    testing_support::ClickText(box);
    ed.Reactivate();
    ASSERT_TRUE(box->hasFocus());

    // How far a notch scrolls the frame, measured where nothing takes the wheel.
    quint64 time = 10'000'000;  // far from the other tests' turns: a gesture of its own
    frame->SetVertPosition(0);
    const QPoint blank = frame->viewport()->mapTo(&main, QPoint(frame->viewport()->width() - 4, 4));
    TurnAt(main, blank, time);
    const int step = frame->VertPosition();
    ASSERT_GT(step, 0);
    time += 5000;

    // The pointer two notches above the box, four notches short of the frame's end.
    const int turns = 4;
    frame->SetVertPosition(std::max(0, frame->verticalScrollBar()->maximum() - turns * step));
    const QPoint at = box->mapTo(&main, QPoint(box->width() / 2, box->height() / 2)) - QPoint(0, 2 * step);
    const auto under = [&] { return main.childAt(at) == box || box->isAncestorOf(main.childAt(at)); };
    ASSERT_TRUE(frame->viewport()->rect().contains(frame->viewport()->mapFrom(&main, at)))
        << "the pointer outside the frame's view: step " << step << ", view " << frame->viewport()->height();
    ASSERT_FALSE(under());

    const rom::RomImage before = ed.State().RomImage;
    const int entry = box->currentIndex();
    const QImage shown = box->grab().toImage(), colour = panel->grab().toImage();
    bool passed = false;
    for (int turn = 0; turn < turns; ++turn) {
        passed = passed || under();
        const int scrolled = frame->VertPosition();
        TurnAt(main, at, time += 120);
        EXPECT_GT(frame->VertPosition(), scrolled) << "turn " << turn;
    }
    ASSERT_TRUE(passed) << "the box never came under the pointer";
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->currentIndex(), entry);
    EXPECT_TRUE(box->grab().toImage() == shown) << "the box shows another colour";
    EXPECT_TRUE(panel->grab().toImage() == colour) << "the panel shows another colour";
    EXPECT_TRUE(ed.State().RomImage == before);
}

// A window narrower than the page, scrolled to its end on a block page, and ten turns up: a run
// that scrolls the window sideways goes on scrolling it, also once that has brought another part
// of the page under the pointer, and no frame there moves. Shift with the wheel over the Selection
// box brings the Tiles frame under the pointer, which would page it up; the wheel over the bar,
// the pointer drifting up a pixel a turn, comes onto the page above the bar, which takes no wheel.
TEST(WindowScrollInAGesture, ARunThatScrollsTheWindowGoesOnScrollingIt) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& main = ed.Window();
    ASSERT_TRUE(ed.WaitActive());
    main.resize(640, 480);
    ed.Menu("Round11");
    QApplication::processEvents();
    QScrollBar* bar = SidewaysBar(main);
    ASSERT_TRUE(bar->isVisible());
    QWidget* selection = ed.Control("GroupBox3");
    QWidget* tilesBox = ed.Control("GroupBox2");
    ui::TScrollBox* tiles = nullptr;
    for (ui::TScrollBox* frame : ShownFrames(ed))
        if (tilesBox->isAncestorOf(frame)) tiles = frame;
    ASSERT_NE(tiles, nullptr) << "no Tiles frame shown";
    const struct {
        const char* how;
        Qt::KeyboardModifiers modifiers;
        bool overBar;  // at the bar's top edge, drifting up; else over the Selection box, still
    } rows[] = {
        {"Shift with the wheel over the Selection box", Qt::ShiftModifier, false},
        {"the wheel over the bar, the pointer drifting up", Qt::NoModifier, true},
    };
    quint64 time = 20'000'000;  // far from the other tests' turns: gestures of their own
    for (const auto& row : rows) {
        bar->setValue(bar->maximum());
        tiles->SetVertPosition(tiles->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const int tilesAt = tiles->VertPosition();
        // Over the Selection box a little right of its left edge and level with the Tiles frame's
        // middle: the window's first turns bring the frame under the pointer.
        const QPoint start = row.overBar ? bar->mapTo(&main, QPoint(bar->width() / 2, 0))
                                         : QPoint(selection->mapTo(&main, QPoint(20, 0)).x(),
                                                  tiles->mapTo(&main, QPoint(0, tiles->height() / 2)).y());
        ASSERT_TRUE(row.overBar || selection->rect().contains(selection->mapFrom(&main, start))) << row.how;
        bool passed = false;
        time += 5000;
        for (int turn = 0; turn < 10; ++turn) {
            const QPoint at = start - QPoint(0, row.overBar ? turn : 0);
            QWidget* under = main.childAt(at);
            passed = passed ||
                     (row.overBar ? under != bar && !bar->isAncestorOf(under) : tiles->isAncestorOf(under));
            const int from = bar->value();
            TurnAt(main, at, time += 120, row.modifiers, true);
            QApplication::processEvents();
            if (from > 0) {
                EXPECT_LT(bar->value(), from) << row.how << ", turn " << turn + 1;
            }
            EXPECT_EQ(tiles->VertPosition(), tilesAt)
                << row.how << ", turn " << turn + 1 << ": the Tiles frame moved";
        }
        EXPECT_TRUE(passed) << row.how << ": the pointer never came over another part of the page";
        EXPECT_EQ(bar->value(), 0) << row.how;
    }
}
