#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "Frame.h"
#include "app/MenuTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

using bench_support::EachWithFrame;

// Every page entry of the menu, each from the one before it, with the frame it causes. The time is
// the whole walk; "slowest_ms" is the slowest entry (each entry's best over the iterations); the
// label names the three slowest.
void BM_EveryPageEntry(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    if (!bench_support::OnScreen(ed.Window())) st.SkipWithError("the window was never shown");
    bench_support::PaintTotal paint(st);
    bench_support::Frame frame(ed.Window(), paint);
    // Every page made and opened once, as after a while of use.
    for (const app::MenuEntry& e : app::MenuEntries) {
        ed.Menu(e.name);
        frame.Show();
    }
    paint.total = {};
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::duration> best(app::MenuEntries.size(), Clock::duration::max());
    for (auto _ : st) {
        for (std::size_t i = 0; i < app::MenuEntries.size(); ++i) {
            const auto start = Clock::now();
            ed.Menu(app::MenuEntries[i].name);
            frame.Show();
            best[i] = std::min(best[i], Clock::now() - start);
        }
    }
    // The three slowest entries, slowest first, in the label.
    std::vector<std::size_t> order(best.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::partial_sort(order.begin(), order.begin() + 3, order.end(),
                      [&best](std::size_t a, std::size_t b) { return best[a] > best[b]; });
    std::string label;
    for (std::size_t k = 0; k < 3; ++k) {
        const double ms = std::chrono::duration<double, std::milli>(best[order[k]]).count();
        label += std::string(k ? " " : "") + app::MenuEntries[order[k]].name + "=" + std::to_string(ms).substr(0, 5);
    }
    st.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(best[order[0]]).count();
    st.SetLabel(label);
}
BENCHMARK(BM_EveryPageEntry)->Apply(bench_support::UserAction)->Iterations(5);

// One page entry, entered again and again, from the page named first: what a user waits for after
// choosing the page from the menu.
void BM_PageEntry(benchmark::State& st, const char* from, const char* entry) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu(entry);
    EachWithFrame(st, ed.Window(), [&] { ed.Menu(entry); }, [&] { ed.Menu(from); });
}
// Round 8's blocks: all 135 block panels.
BENCHMARK_CAPTURE(BM_PageEntry, Blocks8, "Round11", "Round82")->Apply(bench_support::UserAction);
// Round 7's level: all 102 picker images.
BENCHMARK_CAPTURE(BM_PageEntry, Level7, "Round11", "Round74")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, Columns8, "Round11", "Round83")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, Palette7, "Round11", "Round71")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, Doorways, "Round11", "AlterDoorways1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, Workshop, "Round11", "SpriteWorkshop1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, Lab, "Round11", "BrasksLab1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, Enemies, "Round11", "Enemies1")->Apply(bench_support::UserAction);
// The full screens, the slowest of the walk: every block panel moved into the screen's layout.
BENCHMARK_CAPTURE(BM_PageEntry, TitleScreen, "Round11", "TitleScreen1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_PageEntry, GameOver, "Round11", "GameOver1")->Apply(bench_support::UserAction);

// The whole window painted again, as after a dialog that covered it closes: every control of the
// page draws itself anew, here into a picture of the window's size in device pixels that stands
// in for the window's own.
void BM_WholeWindowRepaint(benchmark::State& st, const char* entry) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu(entry);
    QWidget& window = ed.Window();
    const qreal ratio = window.devicePixelRatioF();
    QImage screen((window.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(ratio);
    EachWithFrame(st, window, [&] { window.render(&screen); });
}
BENCHMARK_CAPTURE(BM_WholeWindowRepaint, Blocks8, "Round82")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_WholeWindowRepaint, Enemies, "Enemies1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_WholeWindowRepaint, Level7, "Round74")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_WholeWindowRepaint, Palette7, "Round71")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_WholeWindowRepaint, Workshop, "SpriteWorkshop1")->Apply(bench_support::UserAction);

// Tab pressed on a page of many lists, as the window receives it: the focus goes on to the next
// list, which shows it, and the frame scrolls to it where it lies below. The walk goes round the
// page again and again, each list's first focus included.
void BM_TabStep(benchmark::State& st, const char* entry) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu(entry);
    QWidget& window = ed.Window();
    if (!QTest::qWaitForWindowActive(&window)) st.SkipWithError("the window never became active");
    EachWithFrame(st, window, [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Tab); });
}
BENCHMARK_CAPTURE(BM_TabStep, Lab, "BrasksLab1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_TabStep, Enemies, "Enemies1")->Apply(bench_support::UserAction);

// Files > Load ROM with a page open: the file read and the page shown afresh from it, as its menu
// item opens it, with the frame that follows. Two images that differ throughout are loaded in
// turn, so that every picture of the page changes.
void BM_LoadWithPageOpen(benchmark::State& st, const char* entry) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    std::array<std::string, 2> files = {testing_support::TempPath("bench-a.nes"),
                                        testing_support::TempPath("bench-b.nes")};
    testing_support::WriteFile(files[0], image, image.size());
    for (std::size_t i = 16; i < image.size(); ++i) image[i] ^= 0x5A;
    testing_support::WriteFile(files[1], image, image.size());
    testing_support::Editor ed;
    ed.openAnswer = files[0];
    ed.Menu("LoadROM2");
    ed.Menu(entry);
    std::size_t next = 1;
    EachWithFrame(st, ed.Window(), [&] {
        ed.openAnswer = files[next];
        next ^= 1;
        ed.Menu("LoadROM2");
    });
    if (!ed.errors.empty()) st.SkipWithError(ed.errors.front().c_str());
}
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Level7, "Round74")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Columns8, "Round83")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Blocks8, "Round82")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Palette7, "Round71")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, TitleScreen, "TitleScreen1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Doorways, "AlterDoorways1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Workshop, "SpriteWorkshop1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Lab, "BrasksLab1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_LoadWithPageOpen, Enemies, "Enemies1")->Apply(bench_support::UserAction);

// Tab and Shift+Tab in turn between the first two lists of a page: each step leaves a list the
// user has been in and comes back to one, whose edit field is made anew.
void BM_TabStepBetweenUsedLists(benchmark::State& st, const char* entry) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu(entry);
    QWidget& window = ed.Window();
    if (!QTest::qWaitForWindowActive(&window)) st.SkipWithError("the window never became active");
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    bool forward = true;
    EachWithFrame(st, window, [&] {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        forward = !forward;
    });
}
BENCHMARK_CAPTURE(BM_TabStepBetweenUsedLists, Lab, "BrasksLab1")->Apply(bench_support::UserAction);

// One step of one of the window's bars on a page, in a window narrower than the page (the bar
// across) or lower than the layout's least height (the bar down), with the repaint it causes: the
// step moves every group box, and what it brings into view is painted.
void WindowBarStep(benchmark::State& st, const char* entry, QSize size, Qt::Orientation along) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Window().resize(size);
    ed.Menu(entry);
    auto* scroll = ed.Window().findChild<QAbstractScrollArea*>(QStringLiteral("Form1Scroll"));
    QScrollBar* bar = !scroll                      ? nullptr
                      : along == Qt::Horizontal ? scroll->horizontalScrollBar()
                                                : scroll->verticalScrollBar();
    if (!bar || bar->maximum() <= 0) {
        st.SkipWithError("the window does not scroll along the bar");
        return;
    }
    EachWithFrame(st, ed.Window(), [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
                  [&] { bar->setValue(bar->maximum() / 2); });
}
void BM_SidewaysStep(benchmark::State& st, const char* entry) { WindowBarStep(st, entry, {800, 600}, Qt::Horizontal); }
void BM_DownStep(benchmark::State& st, const char* entry) { WindowBarStep(st, entry, {800, 200}, Qt::Vertical); }
BENCHMARK_CAPTURE(BM_SidewaysStep, Enemies, "Enemies1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_SidewaysStep, Level7, "Round74")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_DownStep, Enemies, "Enemies1")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_DownStep, Level7, "Round74")->Apply(bench_support::UserAction);

}  // namespace

