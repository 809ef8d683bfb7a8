// Runs at scale factors 1 and 2, in a real X server with no window manager: in a window too narrow for
// all the menu bar's items, a walk by keys that has opened a menu shows every item it comes to
// highlighted, on the bar or in the list behind the "»" button, and Return opens it. The keys go
// through the X server to the window that has the X input focus, as a user's do.
#include <string>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Highlight.h"
#include "support/SyntheticRom.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// The page each top item's Return opens (an item with a menu: its first entry's), -1 for none.
constexpr int kPageOf[] = {-1, 2, 3, 1, 4, 5, 6, 7, 8, 9};

using NarrowMenuWalk = RealX;

// F10, Right to "Change Palette Arrangements", Down opens its menu; from there Right walks round
// the bar, each item drawn highlighted where it shows; then from the same start the walk is taken
// to each item in turn and Return opens it.
TEST_F(NarrowMenuWalk, FromAnOpenMenuEveryItemIsSeenAndOpensByReturn) {
    for (const int width : {800, 480}) {
        SCOPED_TRACE("width " + std::to_string(width));
        Editor ed;
        ed.LoadImage(MakeSyntheticRom());
        ed.Window().resize(width, 450);
        ASSERT_TRUE(WaitShown(&ed.Window()));
        QWidget* page = ed.Window().centralWidget();
        ClickAt(page, page->rect().center());
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &ed.Window(); },
                            "a click in the page to make the window the active one"));
        QMenuBar* bar = ed.Window().menuBar();
        const QList<QAction*> top = bar->actions();
        const int n = static_cast<int>(top.size());
        ASSERT_EQ(n, static_cast<int>(std::size(kPageOf)));
        ASSERT_TRUE(HiddenOnBar(bar, top[n - 1]));
        const int palettes = 4;
        const auto fromPalettes = [&] {
            x.Press(XServer::Key::F10);
            for (int step = 0; step < palettes; ++step) x.Press(XServer::Key::Right);
            x.Press(XServer::Key::Down);
            return WaitFor([&] { return top[palettes]->menu()->isVisible(); },
                           "F10, Right to the palettes' item and Down to open its menu");
        };
        const auto seen = [&](int at) {
            return WaitFor([&] { return SeenOnBar(bar) == ShowsOnBar(bar, top[at]); },
                           "item " + std::to_string(at) + " to show highlighted");
        };
        // Escape until the walk ends, each Escape answered before the next: the first closes the
        // open menu, the second ends the walk. Where one is never answered, that is the failure;
        // where four do not end the walk, the walk is stuck.
        const auto end = [&]() -> ::testing::AssertionResult {
            for (int escapes = 0; escapes < 4 && Walked(bar); ++escapes) {
                QWidget* popup = QApplication::activePopupWidget();
                x.Press(XServer::Key::Escape);
                ::testing::AssertionResult answered =
                    WaitFor([&] { return QApplication::activePopupWidget() != popup || !Walked(bar); },
                            "Escape to close the open menu or end the walk");
                if (!answered) return answered;
            }
            if (Walked(bar)) return ::testing::AssertionFailure() << "the walk still stood after four Escapes";
            return ::testing::AssertionSuccess();
        };

        // The first wait that fails ends the test: a walk stuck on one item would fail every wait
        // after it, each after the whole limit.
        ASSERT_TRUE(fromPalettes());
        for (int step = 1; step <= n; ++step) {
            x.Press(XServer::Key::Right);
            const int at = (palettes + step) % n;
            ASSERT_TRUE(seen(at)) << "step " << step << ": " << SeenOnBar(bar);
        }
        ASSERT_TRUE(end());

        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(top[i]->text().toStdString());
            if (kPageOf[i] < 0) continue;  // Files: its first entry asks for a file
            // A page other than the one Return should open.
            ed.Menu(kPageOf[i] == 7 ? "Round12" : "BrasksLab1");
            ASSERT_TRUE(fromPalettes());
            for (int step = 0; step < (i - palettes + n) % n; ++step) x.Press(XServer::Key::Right);
            ASSERT_TRUE(seen(i)) << SeenOnBar(bar);
            // An item's menu is open there with its first entry chosen: Return opens its page.
            x.Press(XServer::Key::Return);
            ASSERT_TRUE(WaitFor([&] { return ed.State().EditMode == kPageOf[i] && !Walked(bar); },
                                "Return to open the item's page and end the walk"))
                << "mode " << ed.State().EditMode;
            ASSERT_TRUE(end());
        }
    }
}

}  // namespace
