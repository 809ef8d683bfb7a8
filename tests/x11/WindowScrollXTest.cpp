// Runs at scale 1 and 2, in a real X server with no window manager: in windows narrower than the
// page, the clicks on the window's sideways bar and Tab, made through the server as a user's are,
// reach the lists past the window's edge on every page, and a choice made there, by a click on the
// list's arrow and keys, writes exactly the bytes the same choice writes from code.
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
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

// Each list the window's edge cuts or lies before is reached by clicks on the bar: on its track
// while the list lies wholly past the window's edge, then on its right arrow, until the window shows
// it whole. Among them every third list is then chosen in: a click on its arrow, Down and Return.
TEST_P(WindowScrollX, TheBarReachesEveryListAndAChoiceThereWritesItsBytes) {
    const QSize size = GetParam();
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    window.resize(size);
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_NE(SidewaysFrame(window), nullptr) << "the window does not scroll sideways";
    ui::TScrollBox* sideways = SidewaysFrame(window);
    QScrollBar* bar = SidewaysBar(window);
    for (const char* page : kEveryPage) {
        ed.Menu(page);
        QApplication::processEvents();
        ASSERT_TRUE(bar->isVisible()) << page << " at " << SizeName(size);
        int reached = 0;
        const std::vector<QComboBox*> lists = PageLists(ed);
        for (QPointer<QComboBox> list : lists) {
            if (!list || !list->isVisible()) continue;
            const std::string what = std::string(page) + " at " + SizeName(size) + ": " + Name(list);
            ui::ScrollIntoView(list);
            bar->setValue(0);
            QApplication::processEvents();
            if (ShownWhole(list)) continue;
            for (int clicks = 0; !ShownWhole(list) && bar->value() < bar->maximum() && clicks < 200; ++clicks) {
                const bool past = list->mapTo(sideways->viewport(), QPoint(0, 0)).x() >= sideways->viewport()->width();
                const QPoint at = past ? QPoint(bar->width() - bar->height() - 3, bar->height() / 2)
                                       : QPoint(bar->width() - bar->height() / 2, bar->height() / 2);
                const int from = bar->value();
                ClickAt(bar, at);
                ASSERT_TRUE(WaitFor([&] { return bar->value() != from; }, what + ": a click on the bar to scroll"));
            }
            ASSERT_TRUE(ShownWhole(list)) << what << ": the bar does not bring the list into view";
            if (reached++ % 3) continue;

            // From an entry in effect that has one after it, which Down then chooses.
            for (int k = 0; ChosenIn(list) < 0 && k + 1 < EntriesIn(list); ++k) PickIn(list, k);
            if (ChosenIn(list) + 1 >= EntriesIn(list)) PickIn(list, EntriesIn(list) - 2);
            const rom::RomImage before = ed.State().RomImage;
            const int was = ChosenIn(list);
            const int target = was + 1;
            ClickAt(list, QPoint(list->width() - 6, list->height() / 2));
            ASSERT_TRUE(WaitFor([&] { return list->view()->isVisible() && QApplication::activePopupWidget(); },
                                what + ": the click on the arrow to open the popup"));
            x.Press(XServer::Key::Down);
            x.Press(XServer::Key::Return);
            ASSERT_TRUE(WaitFor([&] { return !list->view()->isVisible() && !QApplication::activePopupWidget(); },
                                what + ": Return to close the popup"));
            ExpectTheChoiceWroteItsBytes(ed, list, before, was, target, what);
        }
        if (std::string(page) == "BrasksLab1" || std::string(page) == "Enemies1") {
            EXPECT_GT(reached, 0) << page << " at " << SizeName(size);
        }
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
    // A click where the page shows nothing to click gives the window the keyboard.
    ClickAt(rest, QPoint(rest->width() - 4, 4));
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

INSTANTIATE_TEST_SUITE_P(NarrowWindows, WindowScrollX, ::testing::ValuesIn(kNarrowWindows),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return "At" + std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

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
