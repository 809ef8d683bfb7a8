#include <benchmark/benchmark.h>

#include "FreshEditor.h"

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// The hack lists set again from the image, as each opening of the Enemies page does.
void BM_LoadEnemySettings(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Enemies1");
    enemies::EnemyHacks& hacks = ed.Window().Enemies->Hacks();
    bench_support::EachWithFrame(st, ed.Window(), [&] { hacks.LoadEnemySettings(); });
}
BENCHMARK(BM_LoadEnemySettings)->Apply(bench_support::UserAction);

// The first load, which also makes the lists with their labels, entries and the section's memos.
void BM_LoadEnemySettingsFirst(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy,
                                   [](auto& ed) { ed.Window().Enemies->Hacks().LoadEnemySettings(); });
}
BENCHMARK(BM_LoadEnemySettingsFirst)->Apply(bench_support::UserAction)->Iterations(3);

// A choice in a hack list: one byte written.
void BM_EnemyHackChoice(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Enemies1");
    auto* box = ed.Control<ui::TComboBox>("DragonH");
    int k = 0;
    bench_support::EachWithFrame(st, ed.Window(), [&] { box->UserPick(k++ & 255); });
}
BENCHMARK(BM_EnemyHackChoice)->Apply(bench_support::UserAction);

}  // namespace
