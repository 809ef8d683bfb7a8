#include <benchmark/benchmark.h>

#include "FreshEditor.h"

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// The first opening, which also builds the page's lists and their entries.
void BM_LabPageFirstEntry(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy, [](auto& ed) { ed.Menu("BrasksLab1"); });
}
BENCHMARK(BM_LabPageFirstEntry)->Apply(bench_support::UserAction)->Iterations(5);

// A choice: one byte written.
void BM_LabChoice(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    auto* box = ed.Control<ui::TComboBox>("TitleDelay");
    int k = 0;
    bench_support::EachWithFrame(st, ed.Window(), [&] { box->UserPick(k++ & 255); });
}
BENCHMARK(BM_LabChoice)->Apply(bench_support::UserAction);

}  // namespace
