// A window narrower than the page scrolls sideways, and one lower than the layout's least height
// scrolls down, as one more frame of what the user sees: the bars of the client area reach every
// list of every page, and so does Tab, which shows each whole; a choice made in a list reached so
// writes exactly the bytes it writes in a window that shows the whole page; a key for a list the
// window's scroll took away changes nothing and brings it back. The bar across goes where the window
// shows the page's full width, the bar down where it shows the layout's full height; the heights
// follow the window's height with the bar across as without it, and nothing a user works with lies
// under it; below the least height the page frames keep the height that shows a list whole with its
// caption. The wheel scrolls a frame under the pointer and the window elsewhere. A page opens at the
// window's top left corner.
#include <algorithm>
#include <string>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Wait.h"
#include "support/WindowScroll.h"
#include "ui/Seen.h"

using namespace testing_support;

namespace {

// A left click at `at` of `w`, as the window receives it from the platform.
void ClickIn(QWidget& window, const QWidget* w, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, w->mapTo(&window, at));
}

// A key as the keyboard sends it: to the popup while one is open, else to the window.
void KeyTo(QWidget& window, Qt::Key key) {
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key);
    else
        PressKey(window, key);
}

class WindowScroll : public KeyboardWindow, public ::testing::WithParamInterface<QSize> {};

}  // namespace

// Each list the window's edges cut or lie before is reached by clicks on the bars until the window
// shows it whole, and a choice made there writes exactly what the same choice writes from code; the
// window then scrolled away from the list takes it out of sight, and a key for it changes nothing
// and brings it back whole.
TEST_P(WindowScroll, EveryListIsReachedByTheBarsAndAChoiceThereWritesItsBytes) {
    const QSize size = GetParam();
    window.resize(size);
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        QApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        ASSERT_NO_FATAL_FAILURE(ExpectTheBarsReachEveryList(
            ed, page, size, Low(size) ? 5 : 1, [&](const QWidget* w, QPoint at) { ClickIn(window, w, at); },
            [&](Qt::Key key) { KeyTo(window, key); }));
    }
}

// Tab from the window's rest walks every list of every page, past the window's edges too, and the
// window and the page's frames show each whole while it has the focus.
TEST_P(WindowScroll, TabReachesEveryListAndShowsItWhole) {
    const QSize size = GetParam();
    window.resize(size);
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        QApplication::processEvents();
        ExpectTabWalksEveryList(ed, rest, std::string(page) + " at " + SizeName(size),
                                [&] { PressKey(window, Qt::Key_Tab); });
    }
}

INSTANTIATE_TEST_SUITE_P(NarrowWindows, WindowScroll, ::testing::ValuesIn(kNarrowWindows), SizeParamName);
INSTANTIATE_TEST_SUITE_P(LowWindows, WindowScroll, ::testing::ValuesIn(kLowWindows), SizeParamName);

namespace {

// A window asked to be 160 pixels wide, as a window manager's frame can be dragged to, at a height
// that shows the whole layout and at one below its least height, where the bar down shows.
class WindowScrollLeastWidth : public KeyboardWindow, public ::testing::WithParamInterface<int> {};

}  // namespace

// The window keeps its least width: its view shows the widest list of every page whole beside the
// bar down, so no list is ever cut at both edges, with room for a step of the bar's arrows, and the
// window is no wider than that. The bars
// reach the far edges of the page; Tab stops only at lists shown whole, and the bars bring every
// list whole into view, where a choice writes its bytes and a key for a list scrolled away writes
// nothing.
TEST_P(WindowScrollLeastWidth, TheViewHoldsEveryListWholeAndTabAndTheBarsReachIt) {
    const int height = GetParam();
    window.resize(160, height);
    QApplication::processEvents();
    const QWidget* view = SidewaysFrame(window)->viewport();
    QScrollBar* across = SidewaysBar(window);
    QScrollBar* down = DownBar(window);
    int widest = 0;
    for (const char* page : kEveryPage) {
        const std::string what = std::string(page) + " in a window asked to be 160x" + std::to_string(height);
        ed.Menu(page);
        QApplication::processEvents();
        ASSERT_EQ(window.height(), height) << what;
        EXPECT_EQ(down->isVisible(), height < 353) << what;
        for (QComboBox* list : PageLists(ed)) {
            widest = std::max(widest, list->width());
            EXPECT_LE(list->width(), view->width())
                << what << ": " << Name(list) << " is wider than the window's view, " << view->width();
        }
        // At the bars' ends the view shows the page's right edge and the lower group boxes' foot.
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        QApplication::processEvents();
        for (const char* name : {"GroupBox1", "GroupBox3"}) {
            const QWidget* box = ed.Control(name);
            const QPoint far = box->mapTo(view, QPoint(box->width(), box->height()));
            EXPECT_LE(far.x(), view->width()) << what << ": the bar across does not reach " << name << "'s right edge";
            EXPECT_LE(far.y(), view->height()) << what << ": the bar down does not reach " << name << "'s foot";
        }
        across->setValue(0);
        down->setValue(0);
        QApplication::processEvents();
        ExpectTabWalksEveryList(ed, rest, what, [&] { PressKey(window, Qt::Key_Tab); });
        ASSERT_NO_FATAL_FAILURE(ExpectTheBarsReachEveryList(
            ed, page, window.size(), height < 353 ? 5 : 2,
            [&](const QWidget* w, QPoint at) { ClickIn(window, w, at); }, [&](Qt::Key key) { KeyTo(window, key); }));
    }
    // No wider than the widest list, with room for a step of the bar's arrows but a pixel, beside
    // the bar down.
    const int room = across->singleStep() - 1;
    EXPECT_EQ(window.width(), widest + room + down->sizeHint().width());
    if (down->isVisible()) {
        EXPECT_EQ(view->width(), widest + room);
    }
}

INSTANTIATE_TEST_SUITE_P(NarrowerThanAList, WindowScrollLeastWidth, ::testing::Values(600, 240),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "At160x" + std::to_string(info.param);
                         });

// The bar shows while the client area is narrower than what it holds: the start picture before the
// first load, the group boxes after it; at 1133 wide and more it is gone. Changing the width alone
// moves and resizes nothing.
TEST(WindowScrollBar, ShowsOnlyWhereTheWindowIsNarrowerThanThePage) {
    Editor ed;
    QWidget& window = ed.Window();
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    QScrollBar* bar = SidewaysBar(window);
    const auto shownAt = [&](int width) {
        window.resize(width, 807);
        QApplication::processEvents();
        return bar->isVisible();
    };
    window.show();
    ASSERT_TRUE(WaitShown(&window));
    const struct {
        int width;
        bool before, after;  // whether the bar shows before the first load and after it
    } rows[] = {{640, true, true}, {1072, true, true}, {1073, false, true}, {1112, false, true},
                {1113, false, false}, {1133, false, false}, {1400, false, false}};
    for (const auto& row : rows) EXPECT_EQ(shownAt(row.width), row.before) << row.width << " before a load";
    ed.LoadImage(MakeSyntheticRom());
    for (const char* page : {static_cast<const char*>(nullptr), "BrasksLab1", "Round12"}) {
        if (page) ed.Menu(page);
        for (const auto& row : rows)
            EXPECT_EQ(shownAt(row.width), row.after) << row.width << " on " << (page ? page : "no page yet");
    }

    const char* const moved[] = {"GroupBox1", "GroupBox2", "GroupBox3", "ScrollBox3", "ScrollBox10", "ScrollBox1"};
    window.resize(1133, 807);
    QApplication::processEvents();
    std::vector<QRect> full;
    for (const char* name : moved) full.push_back(ed.Control(name)->geometry());
    for (int width : {1024, 800, 640, 1400}) {
        window.resize(width, 807);
        QApplication::processEvents();
        for (std::size_t i = 0; i < std::size(moved); ++i)
            EXPECT_EQ(ed.Control(moved[i])->geometry(), full[i]) << moved[i] << " at " << width << " wide";
    }
}

// The group boxes and the frames that follow the window's height stand where its height puts them,
// with the bar as without it; the bar lies below the lower group boxes, over nothing of them.
TEST(WindowScrollBar, HeightsFollowTheWindowWithTheBarAsWithout) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    QScrollBar* bar = SidewaysBar(window);
    QWidget* client = ed.Window().centralWidget();
    for (const char* page : {"Round12", "SpriteWorkshop1", "Enemies1"}) {
        ed.Menu(page);
        for (int height : {807, 600, 480, 400})
            for (int width : {1133, 1024, 800, 640}) {
                const std::string what = std::string(page) + " at " + std::to_string(width) + "x" + std::to_string(height);
                window.resize(width, height);
                QApplication::processEvents();
                ASSERT_EQ(window.size(), QSize(width, height)) << what;
                EXPECT_EQ(bar->isVisible(), width < 1113) << what;
                const int h = window.height();
                for (const char* box : {"GroupBox2", "GroupBox3"}) {
                    EXPECT_EQ(ed.Control(box)->y(), h - 284) << what << ": " << box;
                    EXPECT_EQ(ed.Control(box)->height(), 217) << what << ": " << box;
                }
                EXPECT_EQ(ed.Control("GroupBox1")->height(), h - 284) << what;
                // Each page frame 15 pixels short of its group box's height, and never reaching below it.
                for (const char* name : {"ScrollBox2", "ScrollBox3", "ScrollBox5", "ScrollBox7", "ScrollBox8",
                                         "ScrollBox1", "ScrollBox4", "ScrollBox6"}) {
                    QWidget* frame = ed.Control(name);
                    const int box = frame->parentWidget()->height();
                    EXPECT_EQ(frame->height(), std::min(box - 15, box - frame->y())) << what << ": " << name;
                }
                if (bar->isVisible()) {
                    const int barTop = bar->mapTo(client, QPoint(0, 0)).y();
                    for (const char* box : {"GroupBox2", "GroupBox3"}) {
                        QWidget* b = ed.Control(box);
                        EXPECT_LE(b->mapTo(client, QPoint(0, b->height())).y(), barTop)
                            << what << ": the bar lies over " << box;
                    }
                }
            }
    }
}

// Below the least height the layout rule serves, the window keeps the layout of that height and
// scrolls down to it: every frame of every page still shows a list whole with its caption above it,
// the bar down shows, and at its end the window shows the lower group boxes' foot. At every height
// the rule serves there is no bar down. However low the window is made, its view holds a list with
// its caption.
TEST(WindowScrollBar, BelowTheLeastHeightTheFramesShowAListAndTheWindowScrollsDown) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll";
    const QWidget* view = SidewaysFrame(window)->viewport();
    QScrollBar* down = DownBar(window);
    constexpr int kCaptionedList = 13 + 3 + 21;  // a caption's line, 3 above a list
    const struct {
        QSize size;
        bool down;  // whether the bar down shows
    } rows[] = {{{1133, 807}, false}, {{800, 600}, false}, {{640, 400}, false}, {{1133, 353}, false},
                {{640, 353}, false},  {{800, 240}, true},  {{1133, 200}, true}, {{533, 120}, true}};
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        for (const auto& row : rows) {
            const std::string what = std::string(page) + " at " + SizeName(row.size);
            window.resize(row.size);
            QApplication::processEvents();
            ASSERT_EQ(window.size(), row.size) << what;
            EXPECT_EQ(down->isVisible(), row.down) << what;
            for (ui::TScrollBox* frame : ShownFrames(ed))
                EXPECT_GE(frame->viewport()->height(), kCaptionedList) << what << ": " << Name(frame);
            down->setValue(down->maximum());
            QApplication::processEvents();
            for (const char* name : {"GroupBox2", "GroupBox3"}) {
                QWidget* box = ed.Control(name);
                EXPECT_LE(box->mapTo(view, QPoint(0, box->height())).y(), view->height()) << what << ": " << name;
            }
            down->setValue(0);
        }
    }
    window.resize(640, 20);
    QApplication::processEvents();
    EXPECT_GE(view->height(), kCaptionedList) << "the window made 20 high";
}

// The wheel over a page's frame that scrolls scrolls the frame alone. Over the window's bars, the
// captions and the Selection box, which take no wheel, it scrolls the window: sideways over the bar
// across, down elsewhere where the window is lower than the layout, and nowhere where it is not.
// Shift with the wheel where the page takes no wheel scrolls the window sideways at any height.
TEST(WindowScrollBar, TheWheelScrollsAFrameUnderItAndTheWindowElsewhere) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll";
    QScrollBar* across = SidewaysBar(window);
    QScrollBar* down = DownBar(window);
    // A notch down at `at` of `w`, as the platform hands it to the window, long after the one
    // before: a gesture of its own.
    const auto turn = [&](const QWidget* w, QPoint at, Qt::KeyboardModifiers modifiers) {
        static quint64 time = 0;
        const QPoint in = w->mapTo(&window, at);
        QWheelEvent wheel(QPointF(in), window.windowHandle()->mapToGlobal(QPointF(in)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        wheel.setTimestamp(time += 100000);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(window.windowHandle(), &wheel);
        QApplication::processEvents();
    };
    enum class Over { BarAcross, BarDown, SelectionBox, Captions, Frame };
    const struct {
        int height;  // the window's, 800 wide
        Over over;
        Qt::KeyboardModifiers modifiers;
        bool across, down, frame;  // what scrolls
    } rows[] = {
        {600, Over::BarAcross, Qt::NoModifier, true, false, false},
        {600, Over::SelectionBox, Qt::ShiftModifier, true, false, false},
        {600, Over::SelectionBox, Qt::NoModifier, false, false, false},
        {600, Over::Frame, Qt::NoModifier, false, false, true},
        {200, Over::BarAcross, Qt::NoModifier, true, false, false},
        {200, Over::BarDown, Qt::NoModifier, false, true, false},
        {200, Over::SelectionBox, Qt::NoModifier, false, true, false},
        {200, Over::Captions, Qt::NoModifier, false, true, false},
        {200, Over::Frame, Qt::NoModifier, false, false, true},
        {200, Over::SelectionBox, Qt::ShiftModifier, true, false, false},
    };
    const char* const names[] = {"the bar across", "the bar down", "the Selection box", "the captions", "the frame"};
    ed.Menu("Round11");
    for (const auto& row : rows) {
        window.resize(800, row.height);
        QApplication::processEvents();
        const std::string how = std::string(names[static_cast<int>(row.over)]) + " at 800x" +
                                std::to_string(row.height) + (row.modifiers ? " with Shift" : "");
        ASSERT_EQ(down->isVisible(), row.height < 300) << how;
        // The page's frame in the upper group box, scrolled to its middle.
        ui::TScrollBox* frame = nullptr;
        for (ui::TScrollBox* f : ShownFrames(ed))
            if (ed.Control("GroupBox1")->isAncestorOf(f)) frame = f;
        ASSERT_NE(frame, nullptr) << how;
        QScrollBar* frameBar = frame->verticalScrollBar();
        ASSERT_GT(frameBar->maximum(), 0) << how;
        frameBar->setValue(frameBar->maximum() / 2);
        // The window short of its ends, showing the group boxes' captions.
        across->setValue(across->maximum() - 50);
        down->setValue(0);
        QApplication::processEvents();
        const QWidget* w = nullptr;
        QPoint at;
        switch (row.over) {
        case Over::BarAcross: w = across; at = QPoint(across->width() / 2, across->height() / 2); break;
        case Over::BarDown: w = down; at = QPoint(down->width() / 2, down->height() / 2); break;
        // The selection box takes no wheel: a point of its caption row; so does the upper group box's.
        case Over::SelectionBox: w = ed.Control("GroupBox3"); at = QPoint(8, 4); break;
        case Over::Captions: w = ed.Control("GroupBox1"); at = QPoint(ui::SeenPart(w).center().x(), 4); break;
        case Over::Frame: w = frame->viewport(); at = QRect(QPoint(0, 0), w->size()).center(); break;
        }
        ASSERT_TRUE(ui::SeenPart(w).contains(at)) << how << ": the point out of view";
        const int wasAcross = across->value(), wasDown = down->value(), wasFrame = frameBar->value();
        turn(w, at, row.modifiers);
        EXPECT_EQ(across->value() != wasAcross, row.across) << how << ": the window sideways";
        EXPECT_EQ(down->value() != wasDown, row.down) << how << ": the window down";
        EXPECT_EQ(frameBar->value() != wasFrame, row.frame) << how << ": the frame";
    }
}

// A page opened through its menu, or afresh by a load, starts at the window's top left corner,
// whatever page the window was scrolled on, sideways or down.
TEST(WindowScrollBar, APageOpensAtTheWindowsTopLeftCorner) {
    ExpectAPageOpensAtTheWindowsTopLeftCorner(
        [](QScrollBar* bar, QPoint from, QPoint to) {
            QWidget* window = bar->window();
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, bar->mapTo(window, from));
            QTest::mouseMove(window->windowHandle(), bar->mapTo(window, to));
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, bar->mapTo(window, to));
        },
        [](const QWidget* list) {
            QWidget* window = list->window();
            return window->grab(QRect(list->mapTo(window, QPoint(0, 0)), list->size())).toImage();
        });
}
