#include <benchmark/benchmark.h>

#include "Frame.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// One painted quadrant: the byte written and all 72 cells redrawn.
void BM_AttributePaint(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("TitleScreen2");
    ed.Click("ColorPanel3");
    bench_support::EachWithFrame(st, ed.Window(), [&] { ed.Click("ColPan02_Img17"); });
}
BENCHMARK(BM_AttributePaint)->Apply(bench_support::UserAction);

}  // namespace
