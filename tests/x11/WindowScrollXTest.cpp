// Runs at scale 1 and 2, in a real X server with no window manager: in windows narrower than the
// page or lower than the layout's least height, the clicks on the window's bars and Tab, made
// through the server as a user's are, reach the lists past the window's edges on every page, and a
// choice made there, by a click on the list's arrow and keys, writes exactly the bytes the same
// choice writes from code; a key for a list the window's scroll took away writes nothing. A page
// opens at the window's top left corner.
#include <string>

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "support/Wait.h"
#include "ui/Seen.h"
#include "support/WindowScroll.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

class WindowScrollX : public RealX, public ::testing::WithParamInterface<QSize> {};

}  // namespace

// Each list the window's edges cut or lie before is reached by clicks on the bars until the window
// shows it whole. Among them every third list is then chosen in, and the choice writes exactly what
// the same choice writes from code; the window then scrolled away from the list takes it out of
// sight, and a key for it changes nothing and brings it back whole.
TEST_P(WindowScrollX, TheBarsReachEveryListAndAChoiceThereWritesItsBytes) {
    const QSize size = GetParam();
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    window.resize(size);
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ExpectTheBarsReachEveryList(
            ed, page, size, Low(size) ? 15 : 3, [&](const QWidget* w, QPoint at) { ClickAt(w, at); },
            [&](Qt::Key key) { x.Press(key == Qt::Key_Down ? XServer::Key::Down : XServer::Key::Return); }));
    }
}

// Tab, pressed through the server from the window's rest, walks every list of every page and the
// window shows each whole while it has the focus.
TEST_P(WindowScrollX, TabReachesEveryListAndShowsItWhole) {
    const QSize size = GetParam();
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    window.resize(size);
    ASSERT_TRUE(WaitShown(&window));
    QWidget* rest = ed.Window().centralWidget();
    // A click where the page shows nothing to click, left of the bar down where it shows, gives the
    // window the keyboard.
    ClickAt(rest, QPoint(rest->width() - 4 - (DownBar(window)->isVisible() ? DownBar(window)->width() : 0), 4));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; }, "the window to become the active one"));
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        QApplication::processEvents();
        // A page with no list has no stop for Tab to move the focus to.
        if (PageLists(ed).empty()) continue;
        ExpectTabWalksEveryList(ed, rest, std::string(page) + " at " + SizeName(size), [&] {
            QWidget* from = QApplication::focusWidget();
            x.Press(XServer::Key::Tab);
            EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() != from; }, "Tab to move the focus"));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(NarrowWindows, WindowScrollX, ::testing::ValuesIn(kNarrowWindows), SizeParamName);
INSTANTIATE_TEST_SUITE_P(LowWindows, WindowScrollX, ::testing::ValuesIn(kLowWindows), SizeParamName);
// A window asked to be narrower than the widest list keeps its least width, below the least height
// too, where the bar down takes some of it: the bars and Tab show every list whole there as well.
INSTANTIATE_TEST_SUITE_P(NarrowerThanAList, WindowScrollX, ::testing::Values(QSize(160, 240)), SizeParamName);

using WindowScrollHover = RealX;

// With the pointer resting where a list past the window's edge comes into view, the window's
// sideways scroll bringing it there gives the list the hover, and scrolling it away takes it back:
// the hover shade follows the window's scroll as it follows a frame's.
TEST_F(WindowScrollHover, TheHoverFollowsTheWindowsSidewaysScroll) {
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    window.resize(800, 600);
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    QScrollBar* bar = SidewaysBar(window);
    ed.Menu("BrasksLab1");
    auto* list = ed.Control<QComboBox>("BertAttackA");
    ASSERT_NE(list, nullptr);
    ui::ScrollIntoView(list);
    QApplication::processEvents();
    ASSERT_TRUE(ShownWhole(list));
    const int shown = bar->value();
    const QPoint p = OnScreen(list, QPoint(list->width() / 2, list->height() / 2));
    bar->setValue(0);
    QApplication::processEvents();
    ASSERT_EQ(ui::SeenNow(list), ui::Seen::Nothing);
    x.MoveTo(p.x(), p.y());
    ASSERT_TRUE(WaitFor([&] { return window.underMouse(); }, "the pointer to come over the window"));
    for (int round = 0; round < 2; ++round) {
        bar->setValue(shown);
        EXPECT_TRUE(WaitFor([&] { return list->underMouse(); }, "the list scrolled under the pointer to have the hover"));
        bar->setValue(0);
        EXPECT_TRUE(WaitFor([&] { return !list->underMouse(); }, "the list scrolled away to lose the hover"));
    }
    x.MoveTo(0, 0);
}

using WindowScrollPage = RealX;

// A page opened through its menu, or afresh by a load, starts at the window's top left corner,
// whatever page the window was scrolled on, sideways or down, its bars' handles dragged through the
// server; the server shows the page's lists where the window shows them.
TEST_F(WindowScrollPage, APageOpensAtTheWindowsTopLeftCorner) {
    ExpectAPageOpensAtTheWindowsTopLeftCorner(
        [&](QScrollBar* bar, QPoint from, QPoint to) {
            const QPoint start = OnScreen(bar, from), end = OnScreen(bar, to);
            x.MoveTo(start.x(), start.y());
            x.Hold(true);
            x.MoveTo(end.x(), end.y());
            x.Hold(false);
        },
        [&](const QWidget* list) { return Shown(list); });
    x.MoveTo(0, 0);
}
