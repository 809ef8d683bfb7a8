#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "FreshEditor.h"

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// The Enemies page opened again: both halves and every hack list set from the image.
void BM_EnemiesPageEntry(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Enemies1");
    for (auto _ : st) ed.Menu("Enemies1");
}
BENCHMARK(BM_EnemiesPageEntry)->Unit(benchmark::kMillisecond);

// The first opening clicked at once after the load, before the window was idle: it also makes the
// page's controls.
void BM_EnemiesPageFirstEntry(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy, [](auto& ed) { ed.Menu("Enemies1"); });
}
BENCHMARK(BM_EnemiesPageFirstEntry)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first opening as a user's click meets it: the window has been idle since the load, so the
// controls of the two pages of many lists are made and only wait to be filled.
void BM_EnemiesPageFirstEntryFromIdle(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Idle, [](auto& ed) { ed.Menu("Enemies1"); });
}
BENCHMARK(BM_EnemiesPageFirstEntryFromIdle)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the idle window does once after the first load: the controls of the Enemies page and of
// Brask's Lab made, ahead of their first opening.
void BM_ListPagesMadeWhileIdle(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy,
                                   [](auto&) { QCoreApplication::sendPostedEvents(); });
}
BENCHMARK(BM_ListPagesMadeWhileIdle)->Unit(benchmark::kMillisecond)->Iterations(5);

// Choosing a boss (its offsets, the lists whose entries change with it, every boss list from the
// image) or an enemy (the enemy, projectile, motion and preset lists).
void BM_SelectionChoice(benchmark::State& st, const char* selection) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Enemies1");
    auto* box = ed.Control<ui::TComboBox>(selection);
    int k = 0;
    for (auto _ : st) box->UserPick(k++ % box->Count());
}
BENCHMARK_CAPTURE(BM_SelectionChoice, Boss, "BossSelection")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SelectionChoice, Enemy, "EnemySelection")->Unit(benchmark::kMicrosecond);

}  // namespace
