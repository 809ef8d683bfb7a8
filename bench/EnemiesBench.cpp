#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "FreshEditor.h"

#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// The first opening clicked at once after the load, before the window was idle: it also makes the
// page's controls.
void BM_EnemiesPageFirstEntry(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy, [](auto& ed) { ed.Menu("Enemies1"); });
}
BENCHMARK(BM_EnemiesPageFirstEntry)->Apply(bench_support::UserAction)->Iterations(5);

// The first opening as a user's click meets it: the window has been idle since the load, so the
// controls of the two pages of many lists are made and only wait to be filled.
void BM_EnemiesPageFirstEntryFromIdle(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Idle, [](auto& ed) { ed.Menu("Enemies1"); });
}
BENCHMARK(BM_EnemiesPageFirstEntryFromIdle)->Apply(bench_support::UserAction)->Iterations(10);

// What the idle window does once after the first load: the controls of the Enemies page and of
// Brask's Lab made, ahead of their first opening.
void BM_ListPagesMadeWhileIdle(benchmark::State& st) {
    bench_support::TimeOnFreshLoad(st, bench_support::AfterLoad::Busy, [](auto&) { bench_support::Settle(); });
}
BENCHMARK(BM_ListPagesMadeWhileIdle)->Apply(bench_support::UserAction)->Iterations(5);

// Choosing a boss (its offsets, the lists whose entries change with it, every boss list from the
// image) or an enemy (the enemy, projectile, motion and preset lists).
void BM_SelectionChoice(benchmark::State& st, const char* selection) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Enemies1");
    auto* box = ed.Control<ui::TComboBox>(selection);
    int k = 0;
    bench_support::EachWithFrame(st, ed.Window(), [&] { box->UserPick(k++ % box->Count()); });
}
BENCHMARK_CAPTURE(BM_SelectionChoice, Boss, "BossSelection")->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_SelectionChoice, Enemy, "EnemySelection")->Apply(bench_support::UserAction);

}  // namespace
