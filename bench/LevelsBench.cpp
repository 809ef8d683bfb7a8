#include <benchmark/benchmark.h>

#include "Frame.h"
#include "rom/EnemyNames.h"
#include "rom/LevelTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// One click on ">": the eight level images redrawn, with palette markers and door markers on.
void BM_LevelScroll(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round64");
    ed.Click("TogglePView");
    ed.Click("ToggleDoorView");
    int clicks = 0;
    bench_support::EachWithFrame(st, ed.Window(), [&] { ed.Click(++clicks % 100 < 50 ? "Panel2" : "Panel1"); });
}
BENCHMARK(BM_LevelScroll)->Apply(bench_support::UserAction);

// One click on ">" with the enemy view on and a full view: an enemy at each of its 16 positions,
// of the round's four kinds, each carrying one of the three items.
void BM_LevelScrollWithEnemies(benchmark::State& st) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    const int table = rom::Levels[0].enemyTableOffset;  // Round 1: its presets from 0
    for (int k = 0; k < rom::EnemyPositionTableSize; ++k) {
        const int preset = k % 128;
        image[static_cast<std::size_t>(table + k)] = static_cast<std::uint8_t>(preset + 1);
        image[static_cast<std::size_t>(rom::PresetOffset(preset))] = static_cast<std::uint8_t>(1 + preset % 4);
        image[static_cast<std::size_t>(rom::PresetOffset(preset) + 1)] = static_cast<std::uint8_t>(0x31 + preset % 3);
    }
    testing_support::Editor ed;
    ed.LoadImage(image);
    ed.Menu("Round12");
    ed.Click("ToggleEnemyView");
    int clicks = 0;
    bench_support::EachWithFrame(st, ed.Window(), [&] { ed.Click(++clicks % 100 < 50 ? "Panel2" : "Panel1"); });
}
BENCHMARK(BM_LevelScrollWithEnemies)->Apply(bench_support::UserAction);

}  // namespace
