// A window narrower than the page scrolls sideways, as one more frame of what the user sees: the bar
// along the client area's bottom reaches every list of every page, and so does Tab, which shows
// each whole; a choice made in a list reached so writes exactly the bytes it writes in a window
// that shows the whole page; a key for a list the window's scroll took away changes nothing and
// brings it back. The bar goes where the window shows the page's full width; the heights follow
// the window's height with the bar as without it, and nothing a user works with lies under it. A
// page opens at the window's left edge.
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

// Each list the window's edge cuts or lies before is reached by clicks on the bar until the window
// shows it whole, and a choice made there writes exactly what the same choice writes from code; the
// bar then scrolled back to its start takes the list out of sight, and a key for it changes nothing
// and brings it back whole.
TEST_P(WindowScroll, EveryListIsReachedByTheBarAndAChoiceThereWritesItsBytes) {
    const QSize size = GetParam();
    window.resize(size);
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        QApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        ASSERT_NO_FATAL_FAILURE(ExpectTheBarReachesEveryList(
            ed, page, size, 1, [&](const QWidget* w, QPoint at) { ClickIn(window, w, at); },
            [&](Qt::Key key) { KeyTo(window, key); }));
    }
}

// Tab from the window's rest walks every list of every page, past the window's edge too, and the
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

INSTANTIATE_TEST_SUITE_P(NarrowWindows, WindowScroll, ::testing::ValuesIn(kNarrowWindows),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return "At" + std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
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

// The wheel over the bar scrolls the window sideways, and so does Shift with the wheel over a part
// of the page that takes no wheel; the wheel alone there leaves the window where it is.
TEST(WindowScrollBar, TheWheelOverTheBarAndShiftWithTheWheelScrollSideways) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    window.resize(800, 600);
    ASSERT_TRUE(WaitShown(&window));
    ed.Menu("Round11");
    QApplication::processEvents();
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    QScrollBar* bar = SidewaysBar(window);
    ASSERT_TRUE(bar->isVisible());
    // A notch down at `at` of `w`, as the platform hands it to the window.
    const auto turn = [&](const QWidget* w, QPoint at, Qt::KeyboardModifiers modifiers) {
        const QPoint in = w->mapTo(&window, at);
        QWheelEvent wheel(QPointF(in), window.windowHandle()->mapToGlobal(QPointF(in)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(window.windowHandle(), &wheel);
        QApplication::processEvents();
    };
    // The selection box takes no wheel: a point of its caption row.
    QWidget* box = ed.Control("GroupBox3");
    const QPoint caption(8, 4);
    const struct {
        const char* how;
        const QWidget* w;
        QPoint at;
        Qt::KeyboardModifiers modifiers;
        bool scrolls;
    } rows[] = {
        {"the wheel over the bar", bar, QPoint(bar->width() / 2, bar->height() / 2), Qt::NoModifier, true},
        {"Shift and the wheel over the selection box", box, caption, Qt::ShiftModifier, true},
        {"the wheel alone over the selection box", box, caption, Qt::NoModifier, false},
    };
    for (const auto& row : rows) {
        // The window scrolled short of its end, with the point in view.
        bar->setValue(bar->maximum() - 50);
        const int at = bar->value();
        ASSERT_TRUE(ui::SeenPart(box).contains(caption)) << row.how;
        turn(row.w, row.at, row.modifiers);
        EXPECT_EQ(bar->value() > at, row.scrolls) << row.how;
    }
}

// A page opened through its menu, or afresh by a load, starts at the window's left edge, whatever
// page the window was scrolled on.
TEST(WindowScrollBar, APageOpensAtTheWindowsLeftEdge) {
    ExpectAPageOpensAtTheWindowsLeftEdge(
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
