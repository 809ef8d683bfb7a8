#include <benchmark/benchmark.h>

#include "FreshEditor.h"

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// "Brask's Lab" opened again: every list of the page set from the image.
void BM_LabPageEntry(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    for (auto _ : st) ed.Menu("BrasksLab1");
}
BENCHMARK(BM_LabPageEntry)->Unit(benchmark::kMillisecond);

// The first opening, which also builds the page's lists and their entries.
void BM_LabPageFirstEntry(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy, [](auto& ed) { ed.Menu("BrasksLab1"); });
}
BENCHMARK(BM_LabPageFirstEntry)->Unit(benchmark::kMillisecond)->Iterations(5);

// A choice: one byte written.
void BM_LabChoice(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("BrasksLab1");
    auto* box = ed.Control<ui::TComboBox>("TitleDelay");
    int k = 0;
    for (auto _ : st) box->UserPick(k++ & 255);
}
BENCHMARK(BM_LabChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
