// Runs in a real X server with no window manager, at 1.25 and 1.75 as well as at 1 and 2: a window
// the user has sized to a number of device pixels that is no whole number of logical pixels shows
// in every device pixel, up to its last column and row, what a fresh paint of the same state shows
// there: the main window after its sideways scroll and page changes, a file dialog and a message
// box. Qt paints a window over its logical size, and at 1.75 the nearest logical size to some
// device sizes paints a device column and row short of the window's edges, where whatever the
// screen showed before then stays. At 1.25 no size of these comes out short, so there only the
// repaints are tried.
#include <algorithm>
#include <cmath>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/KeyboardWindow.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "support/WhileUp.h"
#include "support/WindowScroll.h"
#include "ui/Application.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// A size in device pixels that is no whole number of logical pixels at `ratio` (at 1 none is): at
// 1.75 one whose nearest logical size, 571x399, paints 999x698 device pixels of it.
QSize FractionalSize(qreal ratio) { return ratio == 1.75 ? QSize(1000, 699) : QSize(1001, 751); }

// Where two pictures of one size differ: how many pixels in the last column, in the last row, and
// elsewhere.
std::string Differences(const QImage& a, const QImage& b) {
    int column = 0, row = 0, elsewhere = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(x == a.width() - 1 ? column : y == a.height() - 1 ? row : elsewhere);
    return std::to_string(column) + " device pixels of the last column, " + std::to_string(row) +
           " of the last row and " + std::to_string(elsewhere) + " elsewhere differ";
}

class WindowPixels : public RealX {
protected:
    // The window sized to `size` device pixels through the server, as a user sizes it.
    [[nodiscard]] ::testing::AssertionResult SizeTo(QWidget& window, QSize size) {
        x.Resize(window.winId(), size);
        return WaitFor([&] { return x.OnScreen(window.winId()).size() == size; },
                       "the server to give the window " + SizeName(size) + " device pixels");
    }
    // The window's sideways bar clicked through the server, as a user scrolls the window sideways:
    // on its track next to its right arrow, a page to the right or up to its end; from its end on
    // its left arrow, a step back.
    [[nodiscard]] ::testing::AssertionResult ScrollAcross(QScrollBar* bar) {
        const int from = bar->value();
        const int arrow = bar->height();
        ClickAt(bar, QPoint(from < bar->maximum() ? bar->width() - arrow - 3 : arrow / 2, arrow / 2));
        return WaitFor([&] { return bar->value() != from; }, "a click on the window's sideways bar to scroll it");
    }
    // `window`, sized to `size` device pixels and showing `shown` there, shows the same once painted
    // afresh in the same state: a device pixel larger each way, which Qt's nearest logical size
    // paints whole, and back, and then every control of it repainted.
    void ExpectAFreshPaintShows(QWidget& window, QSize size, const QImage& shown) {
        ASSERT_EQ(shown.size(), size);
        ASSERT_TRUE(SizeTo(window, size + QSize(1, 1)));
        WindowShown(&window);
        ASSERT_TRUE(SizeTo(window, size));
        WindowShown(&window);
        window.update();
        for (QWidget* w : window.findChildren<QWidget*>()) w->update();
        const QImage fresh = WindowShown(&window);
        ASSERT_EQ(fresh.size(), size);
        EXPECT_TRUE(shown == fresh) << "at " << SizeName(size) << " device pixels " << WindowName(&window)
                                    << " shows other pixels than a fresh paint of the same state: "
                                    << Differences(shown, fresh);
    }
};

TEST_F(WindowPixels, EveryDevicePixelShowsTheWindowAfterSidewaysScrollsAndPageChanges) {
    const QSize size = FractionalSize(QGuiApplication::primaryScreen()->devicePixelRatio());
    x.MoveTo(0, 0);
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    ASSERT_FALSE(window.frameGeometry().contains(QPoint(0, 0))) << "the pointer rests off the window";
    ASSERT_TRUE(SizeTo(window, size));
    QScrollBar* bar = SidewaysBar(window);
    // Pages whose lists reach the window's right edge, and one with few lists, each scrolled
    // sideways once it is open.
    for (const char* page : {"Enemies1", "AlterDoorways1", "BrasksLab1"}) {
        ed.Menu(page);
        WindowShown(&window);
        ASSERT_TRUE(bar->isVisible()) << page;
        ASSERT_TRUE(ScrollAcross(bar)) << page;
        WindowShown(&window);
    }
    // Off the bar's end, which the window a pixel wider moves.
    if (bar->value() == bar->maximum()) {
        ASSERT_TRUE(ScrollAcross(bar));
    }
    const int scrolled = bar->value();
    ASSERT_NO_FATAL_FAILURE(ExpectAFreshPaintShows(window, size, WindowShown(&window)));
    EXPECT_EQ(bar->value(), scrolled) << "the window shows the same part of the page";
}

// The editor's other windows, each up over the main window as the user opens it.
struct OtherWindow {
    const char* what;
    void (*open)(Editor& ed);
};
const OtherWindow kOtherWindows[] = {
    {"the Load ROM dialog", [](Editor& ed) { ed.Menu("LoadROM2"); }},
    {"a message box", [](Editor&) { ui::DesktopServices().ShowError("The image could not be read."); }},
};

TEST_F(WindowPixels, EveryDevicePixelShowsTheDialogsAndMessageBoxes) {
    const QSize size = FractionalSize(QGuiApplication::primaryScreen()->devicePixelRatio());
    x.MoveTo(0, 0);
    for (const OtherWindow& w : kOtherWindows) {
        SCOPED_TRACE(w.what);
        Editor ed;
        ui::AppServices() = ui::DesktopServices();
        ASSERT_TRUE(WaitShown(&ed.Window()));
        ASSERT_TRUE(WhileUp<QDialog>([&] { w.open(ed); },
                                     [&](QDialog* dialog) {
                                         ASSERT_TRUE(SizeTo(*dialog, size));
                                         ExpectAFreshPaintShows(*dialog, size, WindowShown(dialog));
                                     }));
    }
}

}  // namespace
