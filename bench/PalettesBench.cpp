#include <benchmark/benchmark.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// A whole palette page entry: swatches, the 72 attribute cells and the NES colour picker.
void BM_PalettePageEntry(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    for (auto _ : st) ed.Menu("Round71");
}
BENCHMARK(BM_PalettePageEntry)->Unit(benchmark::kMillisecond);

// One painted quadrant: the byte written and all 72 cells redrawn.
void BM_AttributePaint(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("TitleScreen2");
    ed.Click("ColorPanel3");
    for (auto _ : st) ed.Click("ColPan02_Img17");
}
BENCHMARK(BM_AttributePaint)->Unit(benchmark::kMillisecond);

}  // namespace
