#include <benchmark/benchmark.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// Round 8 shows all 135 chooser boxes: the largest idle pass, here with a block picked.
void BM_ColumnIdlePass(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round83");
    ed.Click("PaintBox40");
    bool done = true;
    for (auto _ : st) ed.Window().ApplicationIdle(done);
}
BENCHMARK(BM_ColumnIdlePass)->Unit(benchmark::kMillisecond);

// The same pass when every box has to be drawn anew, as after "Toggle Palettes".
void BM_ColumnIdlePassAllChanged(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round83");
    bool done = true;
    for (auto _ : st) {
        ed.Click("Panel8");
        ed.Window().ApplicationIdle(done);
    }
}
BENCHMARK(BM_ColumnIdlePassAllChanged)->Unit(benchmark::kMillisecond);

// All 72 column cells, as every click on the column page redraws them.
void BM_DrawColumnPanels(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round13");
    for (auto _ : st) ed.Window().Columns->DrawColumnPanels();
}
BENCHMARK(BM_DrawColumnPanels)->Unit(benchmark::kMillisecond);

}  // namespace
