#include <benchmark/benchmark.h>

#include "Frame.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// Round 8 shows all 135 chooser boxes, the largest idle pass; here with a block picked.
void OpenRound8Chooser(testing_support::Editor& ed) {
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round83");
    ed.Click("PaintBox40");
    bool done = true;
    ed.Window().ApplicationIdle(done);
}

// An idle pass while nothing the chooser draws from has changed, as after every mouse move.
void BM_ColumnIdlePass(benchmark::State& st) {
    testing_support::Editor ed;
    OpenRound8Chooser(ed);
    bool done = true;
    bench_support::EachWithFrame(st, ed.Window(), [&] { ed.Window().ApplicationIdle(done); });
}
BENCHMARK(BM_ColumnIdlePass)->Apply(bench_support::UserAction)->Unit(benchmark::kMicrosecond);

// The pass after one byte of a block record changed straight in the image: every box is drawn
// again and the one that shows the record is repainted.
void BM_ColumnIdlePassAfterARecordByte(benchmark::State& st) {
    testing_support::Editor ed;
    OpenRound8Chooser(ed);
    bool done = true;
    auto& image = ed.State().RomImage;
    const std::size_t at = static_cast<std::size_t>(ed.State().BlockTableOffset + 4 * 70 + 1);
    bench_support::EachWithFrame(st, ed.Window(), [&] {
        image[at] ^= 0x01;
        ed.Window().ApplicationIdle(done);
    });
}
BENCHMARK(BM_ColumnIdlePassAfterARecordByte)->Apply(bench_support::UserAction);

// The same pass when every box has to be drawn anew, as after "Toggle Palettes".
void BM_ColumnIdlePassAllChanged(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round83");
    bool done = true;
    bench_support::EachWithFrame(st, ed.Window(), [&] {
        ed.Click("Panel8");
        ed.Window().ApplicationIdle(done);
    });
}
BENCHMARK(BM_ColumnIdlePassAllChanged)->Apply(bench_support::UserAction);

// All 72 column cells, as every click on the column page redraws them.
void BM_DrawColumnPanels(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round13");
    for (auto _ : st) ed.Window().Columns->DrawColumnPanels();
}
BENCHMARK(BM_DrawColumnPanels)->Unit(benchmark::kMillisecond);

}  // namespace
