#include <benchmark/benchmark.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// Round 7 shows all 102 picker images: the largest level page entry.
void BM_LevelPageEntry(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    for (auto _ : st) ed.Menu("Round74");
}
BENCHMARK(BM_LevelPageEntry)->Unit(benchmark::kMillisecond);

// One click on ">": the eight level images redrawn, with palette markers and door markers on.
void BM_LevelScroll(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round64");
    ed.Click("TogglePView");
    ed.Click("ToggleDoorView");
    int clicks = 0;
    for (auto _ : st) {
        ed.Click(++clicks % 100 < 50 ? "Panel2" : "Panel1");
    }
}
BENCHMARK(BM_LevelScroll)->Unit(benchmark::kMillisecond);

}  // namespace
